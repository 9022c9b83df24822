#!/usr/bin/env python3
"""Reads the resources of a PE file: prints the fixed and string version fields of its
VERSIONINFO, and the UTF-16 texts of one dialog resource when asked (--dialog ID)."""
import struct
import sys


def sections(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE image")
    count, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    table = pe + 24 + optional_size
    magic = struct.unpack_from("<H", data, pe + 24)[0]
    directories = pe + 24 + (96 if magic == 0x10B else 112)
    rsrc_rva, rsrc_size = struct.unpack_from("<II", data, directories + 2 * 8)
    result = []
    for i in range(count):
        va_size, va, raw_size, raw = struct.unpack_from("<IIII", data, table + i * 40 + 8)
        result.append((va, max(va_size, raw_size), raw))
    return result, rsrc_rva


def to_offset(sections_, rva):
    for va, size, raw in sections_:
        if va <= rva < va + size:
            return raw + rva - va
    raise ValueError("address outside every section")


def entries(data, base, offset):
    names, ids = struct.unpack_from("<HH", data, base + offset + 12)
    for i in range(names + ids):
        key, value = struct.unpack_from("<II", data, base + offset + 16 + i * 8)
        yield key, value


def find_resource(data, type_id, res_id):
    sections_, rsrc_rva = sections(data)
    base = to_offset(sections_, rsrc_rva)
    for key, value in entries(data, base, 0):
        if key != type_id or not value & 0x80000000:
            continue
        for key2, value2 in entries(data, base, value & 0x7FFFFFFF):
            if res_id is not None and key2 != res_id:
                continue
            for _, leaf in entries(data, base, value2 & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, base + leaf)
                start = to_offset(sections_, rva)
                return data[start:start + size]
    return None


def blocks(block):
    """Yields (key, value bytes, value is text, children bytes) of one version block."""
    length, value_length, is_text = struct.unpack_from("<HHH", block, 0)
    end = block.index(b"\0\0", 6)
    while (end - 6) % 2:
        end = block.index(b"\0\0", end + 1)
    key = block[6:end].decode("utf-16-le")
    value_start = (end + 2 + 3) & ~3
    value_bytes = value_length * 2 if is_text else value_length
    value = block[value_start:value_start + value_bytes]
    children = block[(value_start + value_bytes + 3) & ~3:length]
    return key, value, is_text, children


def children_of(data):
    offset = 0
    while offset + 6 <= len(data):
        length = struct.unpack_from("<H", data, offset)[0]
        if length == 0:
            break
        yield data[offset:offset + length]
        offset = (offset + length + 3) & ~3


def print_version(resource):
    key, fixed, _, children = blocks(resource)
    if key != "VS_VERSION_INFO" or struct.unpack_from("<I", fixed, 0)[0] != 0xFEEF04BD:
        raise ValueError("no VS_VERSION_INFO")
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", fixed, 8)
    print(f"FixedFileVersion={file_ms >> 16}.{file_ms & 0xFFFF}.{file_ls >> 16}.{file_ls & 0xFFFF}")
    print(f"FixedProductVersion={product_ms >> 16}.{product_ms & 0xFFFF}.{product_ls >> 16}.{product_ls & 0xFFFF}")
    for child in children_of(children):
        name, _, _, tables = blocks(child)
        if name != "StringFileInfo":
            continue
        for table in children_of(tables):
            for string in children_of(blocks(table)[3]):
                field, value, _, _ = blocks(string)
                print(f"{field}={value.decode('utf-16-le').rstrip(chr(0))}")


def main(argv):
    data = open(argv[1], "rb").read()
    if len(argv) == 4 and argv[2] == "--dialog":
        dialog = find_resource(data, 5, int(argv[3]))
        if dialog is None:
            raise SystemExit("no such dialog resource")
        print(dialog.decode("utf-16-le", "replace").replace("\0", "\n"))
        return
    version = find_resource(data, 16, None)
    if version is None:
        raise SystemExit("no version resource")
    print_version(version)


if __name__ == "__main__":
    main(sys.argv)
