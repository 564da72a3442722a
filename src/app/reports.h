// Reports of content problems: a notification for the player (and a line on
// standard error), after which the caller goes on with whatever it has.
#pragma once

#include <string>

#include "platform/font.h"
#include "platform/image.h"

// Shows " >> BLAD! << : " + message.
void showError(const std::string& message);

// Writes the diagnostic line the first time this exact message comes up and
// never again, so a problem met every frame (a picture index outside its
// table, a sound that is not there) is reported once.
void reportOnce(const std::string& message);

// Reports a content file the game could not use: "Couldn't load " + kind +
// " file: " + path + " (" + why + ")" as a notification, the first time that
// file (by its absolute path) comes up and never again, so a file read on
// every visit of a screen is named once. Without a reason the file's state
// gives one: "missing", "a folder" or "damaged". An empty path names no file
// and reports nothing (what named it is at fault).
void reportBadFile(const std::string& kind, const std::string& path, const std::string& why = "");

// Loads an image; on failure reports the file as above and returns null.
// Callers must cope with the null image (it draws nothing and measures 0).
platform::ImageRef loadImageChecked(const std::string& path, int flags = platform::IMAGE_DEFAULT);
// The same with the image's handle at its centre.
platform::ImageRef loadImageCentred(const std::string& path, int flags = platform::IMAGE_DEFAULT);
// An animation strip (platform::loadAnimImage) with the same report.
platform::ImageRef loadAnimImageChecked(const std::string& path, int cellW, int cellH, int first, int count,
                                        int flags = platform::IMAGE_DEFAULT);
// A TrueType font at a pixel size; on failure the file is reported as above
// and null returned, so the text falls back to the built-in font.
platform::FontRef loadFontChecked(const std::string& path, int size, int style = platform::FONT_SMOOTH);
