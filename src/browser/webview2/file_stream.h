// A read-only stream over an open file, for a response's content. The runtime reads a
// response's stream on a thread of its own; this one is agile (it aggregates the free-threaded
// marshaler), so those reads go to the file directly instead of through the host's UI thread,
// and a big file is read as the page takes it, never whole into memory.
#pragma once

#include <objidl.h>

#include <cstdint>

#include "platform/platform.h"

namespace webview2 {

// Takes `file` (closed with the stream's last reference); null when memory is short.
IStream* NewFileStream(platform::File file, std::uint64_t size);

}  // namespace webview2
