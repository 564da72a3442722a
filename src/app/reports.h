// Reports of content problems: a notification for the player (and a line on
// standard error), after which the caller goes on with whatever it has.
#pragma once

#include <string>

#include "platform/image.h"

// Shows " >> BLAD! << : " + message.
void showError(const std::string& message);

// Writes the diagnostic line the first time this exact message comes up and
// never again, so a problem met every frame (a picture index outside its
// table, a sound that is not there) is reported once.
void reportOnce(const std::string& message);

// Loads an image; on failure shows "Couldn't load image file: " + path +
// " - program will probably crash!" and returns null. Callers must cope with
// the null image (it draws nothing and measures 0).
platform::ImageRef loadImageChecked(const std::string& path, int flags = platform::IMAGE_DEFAULT);
// The same with the image's handle at its centre.
platform::ImageRef loadImageCentred(const std::string& path, int flags = platform::IMAGE_DEFAULT);
