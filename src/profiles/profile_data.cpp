/*
 * Turns profile names into their upper-cased form and into the numeric ids that name each
 * profile's folder, checks an id before it may name a folder, and creates missing folders. Both
 * name functions walk the UTF-8 name one code point at a time through the same capitalising step,
 * so a name and its upper-cased form share one id. A folder that cannot be created is reported,
 * not returned.
 */
#include "profiles/profile_data.h"

#include "app/paths.h"
#include "app/reports.h"
#include "platform/files.h"
#include "platform/utf8.h"

namespace {

// Each character of a name adds at least two characters to its id.
constexpr size_t kLongestId = 200;

uint32_t upperCodePoint(uint32_t cp) {
    // ASCII small letters lie 32 below their capitals: 'b' (98) becomes 'B' (66).
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    // Latin-1 small letters à..þ, except the division sign.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    return cp;
}

}  // namespace

std::string profileUpperCase(const std::string& name) {
    std::string out;
    size_t i = 0;
    uint32_t cp = 0;
    while (platform::detail::nextCodePoint(name, i, cp)) platform::detail::appendUtf8(out, upperCodePoint(cp));
    return out;
}

std::string profileId(const std::string& name) {
    std::string id;
    size_t i = 0;
    uint32_t cp = 0;
    while (platform::detail::nextCodePoint(name, i, cp)) id += std::to_string(upperCodePoint(cp)) + "-";
    return id;
}

bool isValidProfileId(const std::string& id, const std::string& name) {
    if (id.empty() || id.size() > kLongestId) return false;
    for (char c : id)
        if (!(c == '-' || (c >= '0' && c <= '9'))) return false;
    // Digits and dashes alone do not pass: "1-2-" is refused unless the name's code points are 1
    // and 2.
    return id == profileId(name);
}

std::string profileFolder(const std::string& id) { return profilesFolder + id + "/"; }

std::string TProfileData::getMyID() const { return profileId(name); }

void TProfileData::updateProfileData() {
    const std::string folder = profileFolder(getMyID());
    // An existing folder is left as it is.
    if (platform::pathKind(folder) == platform::PathKind::FOLDER) return;
    if (!platform::createFolder(folder)) showError("Couldn't create the profile folder " + folder);
}

ProfileDataRef newProfileData(const std::string& name, const std::string& id) {
    auto entry = std::make_shared<TProfileData>();
    entry->name = name;
    // The url follows the id given, which is not checked against name here.
    entry->url = profileFolder(id) + "profile.dat";
    const std::string folder = profileFolder(id);
    if (platform::pathKind(folder) != platform::PathKind::FOLDER && !platform::createFolder(folder))
        showError("Couldn't create the profile folder " + folder);
    return entry;
}
