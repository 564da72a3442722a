// Level files: reading a layout and writing it back. Every number from the
// file is checked before use (counts capped, non-finite positions read 0,
// unknown card ids get a stand-in identity), so a damaged file gives a
// playable, if odd, layout and never a crash. A card, deck or reserve entry
// the count names but the file does not hold is left out: a few bytes
// claiming a thousand cards must not make a thousand cards.
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "app/numbers.h"
#include "app/reports.h"
#include "app/strings.h"
#include "cardgame/level.h"
#include "datafile/rcm_file.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

// The number at index of an entry, as the data file reads it (0 when
// missing).
float numberOf(const TRCMEntry* e, int index) {
    if (!e || index < 0 || static_cast<size_t>(index) >= e->_value.size()) return 0.0f;
    return static_cast<float>(parseDecimal(e->_value[static_cast<size_t>(index)]));
}

float numberIn(const TRCMGroup* g, const char* key, int index = 0) {
    return numberOf(g ? g->getEntry(key) : nullptr, index);
}

// The sub-groups or entries of a group by name (the first of equal names,
// letter case ignored), so a layout of many cards is read in one pass rather
// than by a search per card.
class NamedChildren {
public:
    NamedChildren(const TRCMGroup* g, bool groups) {
        if (!g) return;
        if (groups) {
            for (const auto& child : g->_listaGrup) groups_.emplace(upperCase(child->_id), child.get());
        } else {
            for (const auto& e : g->_listaWpisow) entries_.emplace(upperCase(e->_id), e.get());
        }
    }
    const TRCMGroup* group(const std::string& name) const {
        auto it = groups_.find(upperCase(name));
        return it == groups_.end() ? nullptr : it->second;
    }
    const TRCMEntry* entry(const std::string& name) const {
        auto it = entries_.find(upperCase(name));
        return it == entries_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::string, const TRCMGroup*> groups_;
    std::unordered_map<std::string, const TRCMEntry*> entries_;
};

class LevelReader {
public:
    LevelReader(const TRCMFile& f, std::string name) : f_(f), name_(std::move(name)) {}

    int integer(const std::string& key, int index = 0) const { return floatToInt(f_.getFloat(key, index)); }
    float real(const std::string& key, int index = 0) const { return finiteOrZero(f_.getFloat(key, index)); }
    // A "least, most" setting of the level.
    void range(const char* setting, int& least, int& most) const {
        const std::string key = std::string("level::settings::") + setting;
        least = integer(key, 0);
        most = integer(key, 1);
    }
    int count(const std::string& key, int most) const { return clampCount(integer(key), most, name_ + " " + key); }

    // The identity of an id; when the catalogue lacks it, one stand-in per
    // id shared by the level's cards (the file is reported once, with every
    // such id).
    CardDataRef identity(int id) {
        if (CardDataRef cd = findCardData(id)) return cd;
        CardDataRef& standIn = standIns_[id];
        if (!standIn) {
            standIn = placeholderCardData(id);
            unknownIds_ += (unknownIds_.empty() ? "" : ", ") + std::to_string(id);
        }
        return standIn;
    }

    // Notes a numbered entry of a list (key + number) that the list's count
    // names but the file lacks.
    void missing(const std::string& key, int number) {
        if (missing_.size() < kMostNamedMissing) missing_.push_back(key + std::to_string(number));
        ++missingCount_;
    }

    void reportProblems() const {
        if (!unknownIds_.empty())
            platform::printLine("Napotkano problem : " + name_ + " names card ids the catalogue lacks: " + unknownIds_);
        if (missingCount_ == 0) return;
        std::string names;
        for (const std::string& m : missing_) names += (names.empty() ? "" : ", ") + m;
        if (missingCount_ > static_cast<int>(missing_.size())) names += ", ...";
        platform::printLine("Napotkano problem : " + name_ + " counts " + std::to_string(missingCount_) +
                            " entries it does not hold (left out): " + names);
    }

private:
    static constexpr size_t kMostNamedMissing = 5;
    const TRCMFile& f_;
    std::string name_;
    std::string unknownIds_;
    std::vector<std::string> missing_;
    int missingCount_ = 0;
    std::map<int, CardDataRef> standIns_;
};

void readLevel(TLevel& level, const TRCMFile& f, const std::string& name) {
    LevelReader r(f, name);
    level.deckX = floatToInt(r.real("level::settings::deckX"));
    level.deckY = floatToInt(r.real("level::settings::deckY"));
    level.deckImg = r.integer("level::settings::xdeckImg");
    if (level.deckImg != 0 && level.deckImg != 1) level.deckImg = 0;
    level.setBackground(r.integer("level::settings::background"));
    r.range("wildShot", level.wildShotMin, level.wildShotMax);
    r.range("wildCards", level.wildCardsMin, level.wildCardsMax);
    r.range("bonusShuffle", level.bonusShuffleMin, level.bonusShuffleMax);
    r.range("bonusRetry", level.bonusRetryMin, level.bonusRetryMax);
    r.range("bonusUndo", level.bonusUndoMin, level.bonusUndoMax);
    r.range("bonusRestore", level.bonusRestoreMin, level.bonusRestoreMax);
    level.cardsCounter = r.integer("level::settings::cardsCount", 1);
    // A layout in play keeps its card back; a fresh layout draws one.
    if (!f.getString("level::settings::revers").empty()) {
        const int back = r.integer("level::settings::revers");
        if (back >= 0 && back <= 2) level.reversN = back;
    }
    level.decided = r.integer("level::settings::decided") == 1 ? 1 : 0;
    // The deck's spots, as the editor sets them (2 to 4; every shipped
    // layout has 2, and so does a file without the key or with another
    // number).
    const int spots = r.integer("level::settings::deckC");
    level.spots = spots >= 2 && spots <= 4 ? spots : 2;
    level.countSpots();
    level.id = r.integer("level::id");

    level.allowedSpec.clear();
    const int c = r.count("level::cards::i", kMostLevelCards);
    const NamedChildren cardGroups(f.getGroup(splitDataPath("level::cards::i")), true);
    for (int i = 1; i <= c; ++i) {
        const TRCMGroup* g = cardGroups.group("card" + std::to_string(i));
        if (!g) {
            r.missing("card", i);
            continue;
        }
        CardRef card = level.newCard(r.identity(floatToInt(numberIn(g, "id"))));
        card->dim.x = finiteOrZero(numberIn(g, "dim", 0));
        card->dim.y = finiteOrZero(numberIn(g, "dim", 1));
        card->rot = finiteOrZero(numberIn(g, "dim", 2));
        card->wild = floatToInt(numberIn(g, "spec"));
        card->helpDeck = floatToInt(numberIn(g, "helpDeck"));
        const int bonusKind = floatToInt(numberIn(g, "bonus"));
        if (bonusKind >= bonus::kShuffle && bonusKind <= bonus::kRestore) card->bonusC = bonusKind;
        card->numer = i;
        if (card->wild)
            if (CardDataRef special = findSpecCardData(card->cardId())) level.allowedSpec.push_back(special);
        level.cards.push_back(card);
        if (!card->helpDeck) {
            TDim slot =
                newDimAt(static_cast<float>(floatToInt(card->dim.x)), static_cast<float>(floatToInt(card->dim.y)));
            slot.w = static_cast<float>(floatToInt(card->rot));
            slot.h = static_cast<float>(i);
            level.allCards.push_back(slot);
        }
    }

    level.listaRezerwowych.clear();
    const int reserve = r.count("level::rezerwowi::i", kMostReserveCards);
    const NamedChildren reserveEntries(f.getGroup(splitDataPath("level::rezerwowi::i")), false);
    for (int i = 1; i <= reserve; ++i) {
        const TRCMEntry* e = reserveEntries.entry("rez" + std::to_string(i));
        if (!e) {
            r.missing("rez", i);
            continue;
        }
        CardRef card = level.newCard(r.identity(floatToInt(numberOf(e, 0))));
        card->dim = newDimAt(static_cast<float>(floatToInt(finiteOrZero(numberOf(e, 1)))),
                             static_cast<float>(floatToInt(finiteOrZero(numberOf(e, 2)))));
        card->side = 1;
        card->numer = i;
        level.listaRezerwowych.push_back(card);
    }

    const int d = r.count("level::deck::i", kMostDeckCards);
    const NamedChildren deckEntries(f.getGroup(splitDataPath("level::deck::i")), false);
    for (int i = 1; i <= d; ++i) {
        const TRCMEntry* e = deckEntries.entry("d" + std::to_string(i));
        if (!e) {
            r.missing("d", i);
            continue;
        }
        CardDataRef cd = r.identity(floatToInt(numberOf(e, 0)));
        level.deck.push_back(cd);
        level.deckPom.push_back(cd);
    }
    r.reportProblems();
}

bool hasContent(const TRCMFile& f) { return !f._grupa._listaGrup.empty() || !f._grupa._listaWpisow.empty(); }

}  // namespace

LevelRef loadLevelText(const std::string& text, const std::string& name) {
    auto level = std::make_shared<TLevel>();
    std::unique_ptr<TRCMFile> f = newRCMFile();
    const std::string decoded = platform::decodeText(text);
    const bool plain = isPlainText(decoded);
    f->parseText(decoded);
    if (!hasContent(*f)) {
        reportBadFile("level", name, "empty or damaged");
        return level;
    }
    if (!plain) reportBadFile("level", name, "not text");
    readLevel(*level, *f, name);
    return level;
}

LevelRef loadLevelFile(const std::string& path) {
    std::string bytes;
    if (platform::pathKind(path) != platform::PathKind::FILE || !platform::readBinaryFile(path, bytes)) {
        reportBadFile("level", path);
        return std::make_shared<TLevel>();
    }
    return loadLevelText(bytes, path);
}

LevelRef newEditorLevel() {
    auto level = std::make_shared<TLevel>();
    level->countSpots();
    if (level->backGround) level->backGround->check();
    return level;
}

int TLevel::save(const std::string& path) {
    std::unique_ptr<TRCMFile> f = newRCMFile();
    writeTo(*f);
    return f->save(path);
}

void TLevel::writeTo(TRCMFile& f, bool inPlay) const {
    auto num = [&](const std::string& key, float v, int index = 0) { f.setFloat(key, v, index); };
    num("Level::id", static_cast<float>(id));
    num("level::settings::deckX", static_cast<float>(deckX));
    num("level::settings::deckY", static_cast<float>(deckY));
    num("level::settings::deckC", static_cast<float>(spots));
    num("level::settings::backGround", static_cast<float>(backGround ? backGround->id : backGroundId));
    // Under the key the reader takes it from, so a layout kept in a profile
    // resumes with its deck holder.
    num("level::settings::xdeckImg", static_cast<float>(deckImg));
    auto range = [&](const char* key, int least, int most) {
        num(std::string("level::settings::") + key, static_cast<float>(least), 0);
        num(std::string("level::settings::") + key, static_cast<float>(most), 1);
    };
    range("wildShot", wildShotMin, wildShotMax);
    range("wildCards", wildCardsMin, wildCardsMax);
    range("bonusshuffle", bonusShuffleMin, bonusShuffleMax);
    range("bonusretry", bonusRetryMin, bonusRetryMax);
    range("bonusundo", bonusUndoMin, bonusUndoMax);
    range("bonusrestore", bonusRestoreMin, bonusRestoreMax);
    num("level::settings::cardsCount", static_cast<float>(cardsCounter), 1);
    if (inPlay) num("level::settings::revers", static_cast<float>(reversN));
    if (inPlay && decided) num("level::settings::decided", 1.0f);

    num("level::rezerwowi::i", static_cast<float>(listaRezerwowych.size()));
    for (size_t i = 0; i < listaRezerwowych.size(); ++i) {
        const std::string key = "level::rezerwowi::rez" + std::to_string(i + 1);
        const TCard& c = *listaRezerwowych[i];
        num(key, static_cast<float>(c.cardId()), 0);
        num(key, c.dim.x, 1);
        num(key, c.dim.y, 2);
    }
    // Cards and deck entries are appended to their groups directly: a search
    // per card would make writing a large layout slow.
    TRCMGroup* cardsGroup = f.getGroupSet(splitDataPath("level::cards::i"));
    TRCMGroup* deckGroup = f.getGroupSet(splitDataPath("level::deck::i"));
    if (!cardsGroup || !deckGroup) return;
    cardsGroup->setFloatEntry("i", static_cast<float>(cards.size()), 0);
    for (size_t i = 0; i < cards.size(); ++i) {
        const TCard& c = *cards[i];
        auto g = std::make_unique<TRCMGroup>();
        g->_id = "card" + std::to_string(i + 1);
        g->setFloatEntry("id", static_cast<float>(c.cardId()), 0);
        g->setFloatEntry("dim", c.dim.x, 0);
        g->setFloatEntry("dim", c.dim.y, 1);
        g->setFloatEntry("dim", c.rot, 2);
        g->setFloatEntry("spec", static_cast<float>(c.wild), 0);
        g->setFloatEntry("helpDeck", static_cast<float>(c.helpDeck), 0);
        if (inPlay && c.bonusC != bonus::kNone) g->setFloatEntry("bonus", static_cast<float>(c.bonusC), 0);
        cardsGroup->_listaGrup.push_back(std::move(g));
    }
    deckGroup->setFloatEntry("i", static_cast<float>(deck.size()), 0);
    for (size_t i = 0; i < deck.size(); ++i)
        deckGroup
            ->_addEntry("d" + std::to_string(i + 1), formatFloat9g(static_cast<float>(deck[i] ? deck[i]->id : 0)), 0)
            ->_type = entryTypeNumber;
}
