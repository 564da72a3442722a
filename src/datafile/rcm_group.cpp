// A named group of a hierarchical data file.
#include "datafile/rcm_group.h"

#include "app/numbers.h"
#include "app/strings.h"
#include "platform/system.h"

// save builds the text through saveTo on a fresh string, so both give identical output; sub-groups
// recurse through saveTo and append to the one buffer.
std::string TRCMGroup::save(const std::string& indent) const {
    std::string out;
    saveTo(out, indent);
    return out;
}

void TRCMGroup::saveTo(std::string& out, const std::string& indent) const {
    // An unnamed group writes neither the name line nor the closing brace, but its entries and
    // sub-groups are still indented one tab deeper than indent.
    const bool named = !_id.empty();
    if (named) {
        out += indent;
        out += _id;
        out += " {\n";
    }
    // An empty group still gets one blank line: group "a" with no entries and indent "" writes "a
    // {\n\n}\n\n". The blank line is written even when the group has sub-groups.
    if (_listaWpisow.empty()) out += '\n';
    for (const auto& e : _listaWpisow) {
        out += indent;
        out += '\t';
        out += e->toTxt();
        out += '\n';
    }
    const std::string inner = indent + "\t";
    // Entries and sub-groups are kept in separate lists, so every entry is written before any
    // sub-group whatever order the file had them in.
    for (const auto& g : _listaGrup) g->saveTo(out, inner);
    if (named) {
        out += indent;
        out += "}\n\n";
    }
}

// This debug form differs from the saved form: the name is printed even when empty, there is no
// space before "{", and no blank line follows "}".
void TRCMGroup::showGroup(const std::string& indent) const {
    platform::printLine(indent + _id + "{");
    if (_listaWpisow.empty()) platform::printLine("");
    for (const auto& e : _listaWpisow) platform::printLine(indent + "\t" + e->toTxt());
    const std::string inner = indent + "\t";
    for (const auto& g : _listaGrup) g->showGroup(inner);
    platform::printLine(indent + "}");
}

// A linear scan in insertion order, so of two siblings whose names differ only in letter case, the
// one added first is found.
const TRCMGroup* TRCMGroup::getGroup(const std::string& name) const {
    for (const auto& g : _listaGrup)
        if (sameUpperCase(g->_id, name)) return g.get();
    return nullptr;
}

// The non-const overload reuses the const search. Casting away const is valid because the object
// is non-const here.
TRCMGroup* TRCMGroup::getGroup(const std::string& name) {
    return const_cast<TRCMGroup*>(static_cast<const TRCMGroup*>(this)->getGroup(name));
}

const TRCMEntry* TRCMGroup::getEntry(const std::string& name) const {
    for (const auto& e : _listaWpisow)
        if (sameUpperCase(e->_id, name)) return e.get();
    return nullptr;
}

TRCMEntry* TRCMGroup::getEntry(const std::string& name) {
    return const_cast<TRCMEntry*>(static_cast<const TRCMGroup*>(this)->getEntry(name));
}

std::string TRCMGroup::getString(const std::string& key, int index) const {
    const TRCMEntry* e = getEntry(key);
    // A negative or past-the-end index gives "" instead of failing. For example, an entry with two
    // values read at index 2 gives "".
    if (e == nullptr || index < 0 || static_cast<size_t>(index) >= e->_value.size()) return std::string();
    return e->_value[static_cast<size_t>(index)];
}

float TRCMGroup::getFloat(const std::string& key, int index) const {
    const TRCMEntry* e = getEntry(key);
    if (e == nullptr || index < 0 || static_cast<size_t>(index) >= e->_value.size()) return 0.0f;
    return static_cast<float>(parseDecimal(e->_value[static_cast<size_t>(index)]));
}

int TRCMGroup::setStringEntry(const std::string& key, const std::string& value, int index) {
    // An existing entry keeps its type, so a number entry given a string value stays a number
    // entry.
    if (TRCMEntry* e = getEntry(key)) {
        e->setValue(value, index);
    } else {
        _addEntry(key, value, index);
    }
    return 0;
}

int TRCMGroup::setFloatEntry(const std::string& key, float value, int index) {
    // The text is formatted once, so existing and new entries get the same "%#.9g" form. For
    // example, 0.3f gives "0.300000012".
    const std::string text = formatFloat9g(value);
    if (TRCMEntry* e = getEntry(key)) {
        e->setValue(text, index);
    } else {
        // Only a newly created entry is marked as a number; _addEntry itself makes string entries.
        _addEntry(key, text, index)->_type = entryTypeNumber;
    }
    return 0;
}

// A new key is appended after all existing entries. The pointer returned stays valid because the
// vector moves the unique_ptr, not the entry it owns.
TRCMEntry* TRCMGroup::_addEntry(const std::string& key, const std::string& value, int index) {
    auto e = std::make_unique<TRCMEntry>();
    e->_id = key;
    e->setValue(value, index);
    _listaWpisow.push_back(std::move(e));
    return _listaWpisow.back().get();
}
