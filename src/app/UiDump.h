#pragma once
// A picture of the interface in words, for tests, scripts and bug reports: every visible widget of the active
// canvases, drawing order, as a JSON array of {path, kind, rect [x, y, w, h] in screen pixels from the top
// left, and for a label its text and the size that text takes drawn ("textSize" [w, h])}.

#include <string>

namespace app {

std::string UiDumpJson();
// Writes the dump to `path`; false (logged) when the file cannot be written.
bool WriteUiDump(const std::string& path);

}  // namespace app
