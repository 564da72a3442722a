// The tournament of one profile: eight groups of four, then a knock-out tree
// of four stages. After every finished layout it decides what comes next and
// answers the id of the next screen; it simulates the matches the player
// does not play and fills the tree.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tournament/grupa.h"

class TProfile;
class TRCMFile;

class TWorldCup {
public:
    virtual ~TWorldCup() = default;
    int faza = 0;                                   // 0 group phase, 1 knock-out phase
    std::vector<MeczRef> mecze;                     // working copy of the match templates
    TeamList teams;                                 // the pool the groups were drawn from
    std::array<GrupaRef, 8> grupa;                  // groups 1..8 at 0..7
    GrupaRef grupaGracza;                           // the player's group
    int poziom = 0;                                 // current knock-out stage 1..4 (0 before)
    std::vector<std::shared_ptr<TPoziom>> poziomy;  // stages 1..4
    MeczRef meczGracza;                             // the player's match in the newest filled stage
    // The side that won the final, once the player's final is played (null
    // before). A tournament that has ended is not kept in the profile file,
    // so neither is this.
    TeamRef zwyciezca;

    // --- building ---
    virtual void stworzGrupy();
    virtual void stworzPoziomy();
    virtual void stworzPoziom(int k);
    // Orders the group tables while the tables screen shows them: in the
    // group phase, and after an exit in the groups (the knock-out phase
    // begun, no stage filled), so the last table is shown in the order that
    // decided the exit. Once a stage is filled, nothing.
    virtual void sortujGrupy();
    virtual void updatePoziom1();
    // Stages 2 to 4 from the winners of the stage before.
    virtual void updatePoziom(int k, TProfile& profile);
    virtual void updateMeczeFazyPucharowej(TProfile& profile);

    // --- the next step after a finished layout: the next screen's id ---
    virtual std::string nextMecz(TProfile& profile);
    virtual std::string nextMeczFazaGrupowa(TProfile& profile);
    virtual std::string nextMeczFazaPucharowa(TProfile& profile);
    virtual std::string pucharRemis(TProfile& profile);
    virtual std::string pucharCalyWygrany() { return "WIN-ALL"; }
    virtual std::string pucharLose() { return "FAZA-PUCHAROWA-LOSE"; }
    virtual std::string pucharMeczWygrany(TProfile& profile);
    // Keeps the winner of the player's match when it was the final.
    virtual void noteFinalWinner(const TProfile& profile, bool playerWon);
    virtual std::string createFazaPucharowa(TProfile& profile);
    virtual std::string startFazaPucharowa(TProfile& profile);

    // --- results ---
    virtual void updateMeczData(TMecz& mecz);
    virtual int updatemeczeFikcyjne(TProfile& profile);
    virtual void updatemeczeFikcyjneInnychGrup(int n);
    virtual void wylosujMecze();

    // --- lookups ---
    virtual int getProfileGroupI() const;
    virtual std::vector<MeczRef> createMetchesList() const;
    virtual MeczRef getMecz(int id) const;
    virtual MeczRef getPlayerMecz(int id) const;
    virtual MeczRef getPlayerMecz2(int id, const TProfile& profile) const;
    virtual std::shared_ptr<TPoziom> getPoziom(int k) const;
    virtual MeczRef getMeczFromPoziom(int k, int n) const;
    virtual int liczbaMeczyGrupowych() const;
    virtual TeamList getDruzynyWyszlyZGrupy2(const TGrupa& group) const;
    virtual TeamRef getZwyciezca1Grupy(int i) const;
    virtual TeamRef getZwyciezca2Grupy(int i) const;
    virtual TeamRef getZwyciezcaPoziomu(int k, int n) const;
    virtual int graczWyszedlZgrupy() const;
    virtual void printPoziom(int k) const;

    // --- the profile file ---
    virtual void save(TRCMFile& file) const;
    virtual void loadWC(const TRCMFile& file);

    // Every result 4:2 and straight into the knock-out phase (a developer key
    // of the tables screen).
    virtual void goToPucharowa(TProfile& profile);
};
using WorldCupRef = std::shared_ptr<TWorldCup>;

// A new tournament: the groups drawn and the stages made.
WorldCupRef newWorldCup();
// What keeps the game's own files from carrying a tournament (the team list
// or the match list damaged or missing), or "" when they are whole. Checked
// before a tournament starts and when a saved one cannot be read, so that a
// damaged game file is never taken for a damaged save.
std::string tournamentContentFault();
