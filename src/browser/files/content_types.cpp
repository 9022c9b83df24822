/*
 * Looks up the media type of a path by its last extension, ignoring case, with a general binary
 * type as the fallback.
 */
#include "browser/files/content_types.h"

#include "base/ascii.h"

namespace browser_files {
namespace {

struct ContentType {
  const char* extension;
  const char* type;
};

// Extensions are written with their dot and in lowercase, because the lookup lowercases only the
// path's side.
constexpr ContentType kContentTypes[] = {
    {".html", "text/html"},        {".htm", "text/html"},          {".js", "text/javascript"},
    {".mjs", "text/javascript"},   {".css", "text/css"},           {".json", "application/json"},
    {".txt", "text/plain"},        {".xml", "text/xml"},           {".svg", "image/svg+xml"},
    {".png", "image/png"},         {".jpg", "image/jpeg"},         {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},         {".webp", "image/webp"},        {".bmp", "image/bmp"},
    {".ico", "image/x-icon"},      {".wasm", "application/wasm"},  {".gltf", "model/gltf+json"},
    {".glb", "model/gltf-binary"}, {".obj", "text/plain"},         {".mtl", "text/plain"},
    {".mp3", "audio/mpeg"},        {".wav", "audio/wav"},          {".ogg", "audio/ogg"},
    {".mp4", "video/mp4"},         {".webm", "video/webm"},
};

}  // namespace

std::string ContentTypeOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: in "/v1.2/readme" the dot is at 3 and the
  // slash at 5, so there is no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "application/octet-stream";
  // Keeps the dot: "a/Photo.JPG" gives ".jpg", and "x.tar.gz" gives ".gz".
  const std::string extension = base::LowerAscii(path.substr(dot));
  for (const ContentType& entry : kContentTypes) {
    if (extension == entry.extension) return entry.type;
  }
  return "application/octet-stream";
}

}  // namespace browser_files
