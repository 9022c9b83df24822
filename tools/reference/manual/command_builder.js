// The plug-in's command builder (veyra_command.wasm, its own C++ compiled to WebAssembly): the
// statement an action sends to its scene for seven slot texts (null for a null slot).
//   var builder = veyraCommandBuilder(moduleBytes);
//   builder.build(actionId, slots)  -> { text, resultVariable } or null (no command)
(function (root) {
  root.veyraCommandBuilder = function (moduleBytes) {
    var instance = new WebAssembly.Instance(new WebAssembly.Module(moduleBytes), {});
    var exports = instance.exports;
    exports._initialize();
    var encoder = new TextEncoder();
    var decoder = new TextDecoder();

    function write(text) {
      var bytes = encoder.encode(text);
      var block = exports.veyra_alloc(bytes.length + 1);
      var view = new Uint8Array(exports.memory.buffer, block, bytes.length + 1);
      view.set(bytes);
      view[bytes.length] = 0;
      return block;
    }

    function read(address) {
      if (!address) return null;
      var memory = new Uint8Array(exports.memory.buffer);
      var end = address;
      while (memory[end]) end++;
      return decoder.decode(memory.subarray(address, end));
    }

    return {
      build: function (actionId, slots) {
        var blocks = [];
        for (var i = 0; i < 7; i++) blocks.push(slots[i] === null || slots[i] === undefined ? 0 : write(String(slots[i])));
        var table = exports.veyra_alloc(4 * 7);
        new Uint32Array(exports.memory.buffer, table, 7).set(blocks);
        try {
          var text = read(exports.veyra_build(actionId, table));
          return text === null ? null : { text: text, resultVariable: read(exports.veyra_result_variable()) };
        } finally {
          blocks.forEach(function (block) { if (block) exports.veyra_free(block); });
          exports.veyra_free(table);
        }
      },
    };
  };
})(typeof window !== 'undefined' ? window : globalThis);
