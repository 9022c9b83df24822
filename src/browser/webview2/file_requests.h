// The judgement of a request for a file of one of the hosts whose files the plug-in itself
// serves a browser (drives and shares). The runtime names neither the frame nor the document
// behind a request; the request's Origin header is what tells who reads:
// - none: a DOM load (an image, a script, a frame), answered without CORS permission, as
//   the runtime answers another origin's DOM load of a host mapped with deny-CORS;
// - one of the scene's own origins (the hosts the plug-in serves the browser): answered,
//   with CORS permission for that origin alone;
// - any other origin, "null" included (a NavigateToString document, and every sandboxed
//   frame, a web page's too): refused, so that no document but the scene's reads a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "browser/webview2/own_documents.h"

namespace webview2 {

struct FileHost {
  std::u16string host;    // lowercase
  std::u16string folder;  // the folder its addresses' paths are below
};
using FileHosts = std::vector<FileHost>;

struct FileAnswer {
  enum class Kind { kFile, kRefused } kind = Kind::kRefused;
  std::u16string file;           // for kFile: the path of the file asked for
  std::u16string contentType;    // for kFile
  std::u16string allowedOrigin;  // for kFile: the origin given CORS permission, or empty
};

// Nothing when the address is not of a file host: the request is not the plug-in's to answer.
// Refused as well: an address whose path climbs out of its folder (a ".." segment, an escaped
// separator, a backslash, an escaped NUL).
std::optional<FileAnswer> JudgeFileRequest(const FileHosts& hosts, const SceneOrigins& scene, const std::u16string& uri,
                                           const std::u16string& origin);

// The response's header lines ("Name: value", separated by CR LF) for a file of that size.
std::u16string FileResponseHeaders(const FileAnswer& answer, unsigned long long size);
// The CORS permission line alone, or empty: the headers of a 404, so that a reader the file
// would have been allowed to sees the 404, not a CORS failure.
std::u16string CorsPermission(const FileAnswer& answer);

}  // namespace webview2
