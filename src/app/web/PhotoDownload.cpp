/*
 * Turns a log line reporting a saved photo into a browser download, by reading the file from the
 * in-memory file system and clicking a temporary link.
 */
#include "app/web/PhotoDownload.h"

#include <emscripten.h>

#include <string>

namespace app::web {

namespace {

EM_JS(void, us_download_file, (const char* path), {
  var p = UTF8ToString(path);
  try {
    var bytes = FS.readFile(p);
    FS.unlink(p);
    var url = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    var a = document.createElement('a');
    a.href = url;
    a.download = p.substring(p.lastIndexOf('/') + 1);
    document.body.appendChild(a);
    a.click();
    a.remove();
    // Revoked late, so that the browser has time to start reading the blob.
    setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
  } catch (e) {
    console.warn('Photo not offered: ' + e);
  }
});

}  // namespace

void offerSavedPhoto(std::string_view line) {
  constexpr std::string_view kSaved = "Photo saved to ";
  if (line.substr(0, kSaved.size()) != kSaved) return;
  const std::string path(line.substr(kSaved.size()));
  // The added slash keeps out sibling names such as "/photos2/a.png".
  if (path.rfind(std::string(kPhotoFolder) + "/", 0) != 0) return;  // only the page's own photos
  us_download_file(path.c_str());
}

}  // namespace app::web
