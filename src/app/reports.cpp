/*
 * Reports content that cannot be used. showError and reportBadFile go to platform::notify, and
 * reportOnce goes to platform::printLine. The loaders wrap the platform's image and font loading
 * and report the file when the result is null. reportOnce and reportBadFile each keep their own
 * static set, so a message, or a file's absolute path, is reported once per process, and the two
 * sets share nothing.
 */
#include "app/reports.h"

#include <set>

#include "platform/files.h"
#include "platform/system.h"

void showError(const std::string& message) { platform::notify(" >> BLAD! << : " + message, false); }

void reportOnce(const std::string& message) {
    static std::set<std::string> reported;
    if (reported.insert(message).second) platform::printLine(message);
}

void reportBadFile(const std::string& kind, const std::string& path, const std::string& why) {
    static std::set<std::string> reported;
    // The path is made absolute before the lookup, so two spellings of one file are reported once.
    // An empty path returns before anything enters the set.
    if (path.empty() || !reported.insert(platform::absolutePath(path)).second) return;
    std::string reason = why;
    if (reason.empty()) {
        // Without a reason, the file's state on disk at report time picks one.
        switch (platform::pathKind(path)) {
            case platform::PathKind::NONE: reason = "missing"; break;
            case platform::PathKind::FOLDER: reason = "a folder"; break;
            case platform::PathKind::FILE: reason = "damaged"; break;
        }
    }
    platform::notify("Couldn't load " + kind + " file: " + path + " (" + reason + ")", false);
}

platform::ImageRef loadImageChecked(const std::string& path, int flags) {
    platform::ImageRef img = platform::loadImage(path, flags);
    if (!img) reportBadFile("image", path);
    return img;
}

platform::ImageRef loadImageCentred(const std::string& path, int flags) {
    platform::ImageRef img = loadImageChecked(path, flags);
    platform::midHandleImage(img);
    return img;
}

platform::ImageRef loadAnimImageChecked(const std::string& path, int cellW, int cellH, int first, int count,
                                        int flags) {
    platform::ImageRef img = platform::loadAnimImage(path, cellW, cellH, first, count, flags);
    if (!img) reportBadFile("image", path);
    return img;
}

platform::FontRef loadFontChecked(const std::string& path, int size, int style) {
    platform::FontRef font = platform::loadFont(path, size, style);
    if (!font) reportBadFile("font", path);
    return font;
}
