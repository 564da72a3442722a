#include "app/reports.h"

#include <set>

#include "platform/system.h"

void showError(const std::string& message) { platform::notify(" >> BLAD! << : " + message, false); }

void reportOnce(const std::string& message) {
    static std::set<std::string> reported;
    if (reported.insert(message).second) platform::printLine(message);
}

platform::ImageRef loadImageChecked(const std::string& path, int flags) {
    platform::ImageRef img = platform::loadImage(path, flags);
    if (!img) {
        platform::notify("Couldn't load image file: " + path + " - program will probably crash!", false);
    }
    return img;
}

platform::ImageRef loadImageCentred(const std::string& path, int flags) {
    platform::ImageRef img = loadImageChecked(path, flags);
    platform::midHandleImage(img);
    return img;
}
