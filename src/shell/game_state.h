/*
 * Holds the game's whole state as named fixed-size arrays, all members of GameState. Named indices
 * cover the scalar banks and column names cover the record arrays. Some constants share an index
 * (ddd 0 has three names, and pabflagd column 1 has two), so a name tells how a value is read, not
 * that its element is its own. The constructor registers a pointer to each array so that findArray
 * can look one up by its name string. That registry is why the struct cannot be copied. Offscreen
 * buffers, wall pictures and the banner queue sit beside the arrays but are outside the registry.
 */
#pragma once
// The whole state of the game: fixed-bound arrays owned by the game object,
// plus the achievement banner queue. Bounds are inclusive upper bounds + 1 in
// the template arguments (ddd 0..99 is StateArray<int32_t, 100>).
//
// Banks of scalar variables are addressed by the named constants below, so
// code reads w.ddd(RedrawRequest) rather than w.ddd(10).

#include "platform/picture.h"
#include "shell/state_array.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cw {

using i32 = std::int32_t;

// ---- ver: mode words -------------------------------------------------------
inline constexpr int ScreenCode = 0;
inline constexpr int PopupOpen = 1;
inline constexpr int DialogId = 2;

// ScreenCode values.
inline constexpr int ScreenLoading = -1;
// ScreenTitle (100) and ScreenLoading (-1) lie outside the 0..7 run of the other screen codes.
inline constexpr int ScreenTitle = 100;
inline constexpr int ScreenCave = 0;
inline constexpr int ScreenTown = 1;
inline constexpr int ScreenTavern = 2;
inline constexpr int ScreenBattle = 3;
inline constexpr int ScreenStorage = 4;
inline constexpr int ScreenShop = 5;
inline constexpr int ScreenAchievements = 7;

// DialogId values.
inline constexpr int DlgStairsUp = 1;
inline constexpr int DlgStairsDown = 2;
inline constexpr int DlgCaveEntry = 3;
inline constexpr int DlgCreate = 4;
inline constexpr int DlgCharacterSheet = 6;
inline constexpr int DlgMessage = 7;
inline constexpr int DlgReturnReport = 8;
inline constexpr int DlgItemTarget = 9;
inline constexpr int DlgChestFound = 10;
inline constexpr int DlgFoundItems = 11;
inline constexpr int DlgDiscard = 12;
inline constexpr int DlgSpellList = 14;
inline constexpr int DlgSpellTarget = 15;
inline constexpr int DlgEmptyChest = 17;
inline constexpr int DlgReturnByItem = 18;
inline constexpr int DlgReturnGate = 19;
inline constexpr int DlgDeleteAdventurer = 20;
// The list dialogs use 95..99, apart from the dialogs at 1..20, and several numbers in between
// have no name.
inline constexpr int DlgDataLoad = 95;
inline constexpr int DlgMapLoad = 96;
inline constexpr int DlgLoadList = 97;
inline constexpr int DlgSaveList = 98;
inline constexpr int DlgNotice = 99;

// ---- verd: sub-state of the screen or dialog -------------------------------
inline constexpr int SubTab = 0;
inline constexpr int SubPage = 1;
inline constexpr int SheetRow = 3;
inline constexpr int SheetSlot = 4;
inline constexpr int SheetScroll = 6;
inline constexpr int SheetTab = 7;

// ---- ddd: scalar game variables --------------------------------------------
inline constexpr int LoadingStep = 0;
// LoadingStep, TitleBlinkPhase and ToolCode all name ddd(0). A write through one is a write
// through the others, so each meaning holds only while its own screen or mode uses that element.
inline constexpr int TitleBlinkPhase = 0;
inline constexpr int ToolCode = 0;
inline constexpr int MapToolFloor = 1;
inline constexpr int PopupCell = 2;
inline constexpr int NextSoundPlayer = 3;
inline constexpr int PaintColourPick = 4;
inline constexpr int CommandCursor = 6;
inline constexpr int ActionCursor = 7;
inline constexpr int PlaybackCursor = 8;
inline constexpr int BattleLogCount = 9;
inline constexpr int RedrawRequest = 10;
inline constexpr int PlaybackTicks = 11;
inline constexpr int ItemsUsedThisTurn = 12;
inline constexpr int CreatePortrait = 13;
inline constexpr int PortraitCount = 14;
inline constexpr int CreateJob = 15;
inline constexpr int ChestGrade = 16;
inline constexpr int PendingItemSlot = 17;
inline constexpr int CurrentSaveSlot = 18;
inline constexpr int SpellCaster = 19;
inline constexpr int PendingSpell = 20;
inline constexpr int BannerTick = 22;
inline constexpr int TurnCounter = 23;
inline constexpr int AbilityCapacity = 24;
inline constexpr int TrapNotice = 26;
inline constexpr int EncounterRate = 27;
inline constexpr int ItemEffectPercent = 28;
inline constexpr int MarkedTarget = 29;
inline constexpr int LoopPaused = 30;
inline constexpr int WindowInactive = 31;
inline constexpr int OverwriteSlot = 32;
inline constexpr int CreateRow = 33;
inline constexpr int PartyPanelMember = 34;
inline constexpr int PartyPanelTab = 35;
inline constexpr int AmbushBlocked = 36;
inline constexpr int MonstersUnaware = 37;
inline constexpr int PadRow = 38;
inline constexpr int FocusKeyPos = 39;
inline constexpr int TipsPage = 40;
inline constexpr int MapHelpPage = 41;
inline constexpr int AprilFirstFlag = 42;
// LastFrameTicks is 97, inside ddd's 0..99. The indices between 42 and 97 have no names here.
inline constexpr int LastFrameTicks = 97;

// ---- sysd: input state ------------------------------------------------------
inline constexpr int FocusRow = 1;
inline constexpr int PendingMouseEvent = 2;
inline constexpr int DragAnchor = 3;
// CancelRow and InfoFrameRow hold rows of mln. The tavern stores its back button's row in
// CancelRow. gfsoubimb stores its frame row in InfoFrameRow, or keeps the old value when mlset
// gives no row.
inline constexpr int CancelRow = 4;
inline constexpr int KeyPointerX = 5;
inline constexpr int KeyPointerY = 6;
inline constexpr int InfoFrameRow = 7;
inline constexpr int KeyFocusMode = 8;
inline constexpr int HeldKeyClass = 9;

// MouseEventCode values of PendingMouseEvent.
inline constexpr int MouseNone = -1;
inline constexpr int MouseGamePress = 1;
inline constexpr int MouseGameContext = 2;
inline constexpr int MouseMapDrag = 3;
inline constexpr int MouseMapPress = 4;
inline constexpr int MouseMapContext = 5;

// ---- gld: layout constants --------------------------------------------------
inline constexpr int GamePaneWidth = 0;
inline constexpr int MapPaneWidth = 1;
inline constexpr int WindowWidth = 2;
inline constexpr int PaneHeight = 3;
inline constexpr int MapOriginX = 4;
inline constexpr int MapOriginY = 5;
inline constexpr int PadOriginX = 10;
inline constexpr int PadOriginY = 11;

// ---- gsd ---------------------------------------------------------------------
inline constexpr int PointerMoveEndsKeyFocus = 0;

// ---- ptd: party and expedition ----------------------------------------------
inline constexpr int PartySlot0 = 0;   // PartySlot 0..2 are ptd(0..2)
// ptd(0..2) hold the roster rows of the party, -1 for an empty slot, as the tavern and town tests
// show. PartyGold and the entries after it use 3..8 of ptd's ten.
inline constexpr int PartyGold = 3;
inline constexpr int QuestVariant = 4;
inline constexpr int BagLastIndex = 5;
inline constexpr int ExtraItemUses = 6;
inline constexpr int LootLastIndex = 7;
inline constexpr int StrongEncounterFlag = 8;

// ---- anhs: playback and effect animation ------------------------------------
inline constexpr int AutoPhase = 0;
inline constexpr int EffectKind = 1;
inline constexpr int EffectFramesLeft = 2;
inline constexpr int EffectParam = 3;
inline constexpr int EffectTarget = 4;
inline constexpr int EffectCode = 5;

// ---- setd: settings ---------------------------------------------------------
inline constexpr int VolumeStep = 0;
inline constexpr int SecondQuestUnlocked = 1;

// ---- keycont: key bindings --------------------------------------------------
// Slots 0..5 per KeyClass; 6 and 7 the rows focused first.
inline constexpr int KeyDown = 0;
inline constexpr int KeyUp = 1;
inline constexpr int KeyLeft = 2;
inline constexpr int KeyRight = 3;
// The title stores a region row in KeyConfirm and KeyCancel, so these slots hold the mln row that
// their key activates.
inline constexpr int KeyConfirm = 4;
inline constexpr int KeyCancel = 5;
inline constexpr int FirstFocusForward = 6;
inline constexpr int FirstFocusBackward = 7;
// These values lie beyond keycont's ten elements, so they are codes, not keycont indices. The
// direction bases are 20 apart: 101, 121, 141, 161.
inline constexpr int BindFocused = 100;
inline constexpr int BindFocusDown = 101;
inline constexpr int BindFocusUp = 121;
inline constexpr int BindFocusLeft = 141;
inline constexpr int BindFocusRight = 161;

// ---- mxy: party position ----------------------------------------------------
inline constexpr int Facing = 0;
// mxy's four elements are exactly Facing, Floor, PosX and PosY, just as ver's three are
// ScreenCode, PopupOpen and DialogId.
inline constexpr int Floor = 1;
inline constexpr int PosX = 2;
inline constexpr int PosY = 3;

// ---- column names of the record arrays ---------------------------------------
// mln (HitRegionTable)
inline constexpr int RegionId = 0, RegionX = 1, RegionY = 2, RegionWidth = 3, RegionHeight = 4,
                     RegionStyle = 5, KeyPos = 6;
// mlnm (MapToolZone)
inline constexpr int ZoneCode = 0, ZoneX = 1, ZoneY = 2, ZoneWidth = 3, ZoneHeight = 4;
// pchad (RosterRow)
inline constexpr int RosterJob = 0, RosterLevel = 1, RosterExperience = 2, EquipSlot0 = 11,
                     SpellSlot0 = 14, Portrait = 20;
// pbcsta (CombatStats)
inline constexpr int CombatantKind = 0, MaxHP = 1, HP = 2, MaxMP = 3, MP = 4, Attack = 5,
                     Defence = 6, Magic = 7, Speed = 8;
// pbct (CombatantTexts)
inline constexpr int CombatantName = 0, DropTable = 1, ConditionalActions0 = 2, DefaultActions = 6,
                     ConditionList = 7;
// pbcsen (ChosenAction)
inline constexpr int ChosenCommand = 0, ChosenTarget = 1, GuardFlag = 2, ShadowHP = 3;
// pbcori (SpriteRecord)
inline constexpr int SpriteWidth = 0, SpriteHeight = 1, SpriteX = 2, SpriteTop = 3, RewardExp = 4,
                     RewardGold = 5;
// pbcijo (AilmentState)
inline constexpr int MoraleCurse = 0, Asleep = 1, Sealed = 2;
// pcom (ActionQueue)
inline constexpr int QueueActor = 0, QueueCommand = 1, QueueTarget = 2;
// Queue actor 20 is one past the last row of the 20-row combat arrays, so it names no combatant.
inline constexpr int SystemActor = 20;
// pkekka (BattleLogEntry)
inline constexpr int MessageLine = 0, LogClass = 1, LogCode = 2, LogEffect = 3, LogSubject = 4,
                     LogValue = 5;
// pfukuro / ptakara
inline constexpr int BagItem = 0, UsesSpent = 1;
// The loot columns mirror the bag columns, so rows of pfukuro (20) and ptakara (30) read alike.
inline constexpr int FoundItem = 0, FoundUsesSpent = 1;
// pgekiha
inline constexpr int SpoilsExp = 0, SpoilsGold = 1, SpoilsDrop0 = 2;
// pabflagd (AchievementRow): earned flag, progress counter or snapshot, and the
// four corner flags of the corner achievements (columns 1..4)
inline constexpr int AchievementEarned = 0, AchievementProgress = 1, CornerFlag1 = 1;
// gomi
inline constexpr int EditName = 1;
inline constexpr int NoticeText = 3;
// mdat2 planes
inline constexpr int PlaneWall0 = 0, PlaneOverlay0 = 4, PlaneExtra0 = 8, PlaneCellEvent = 12,
                     PlaneCellEventState = 13;
// mdat planes
inline constexpr int TopLine = 0, LeftLine = 1, CellPaint = 2, CellObject = 3;

// Offscreen buffer numbers.
inline constexpr int BaseFrame = 0;
// These numbers index offp's ten buffers. BaseFrame is the buffer the screens paint into.
inline constexpr int ShownFrame = 1;
inline constexpr int BattleBackdrop = 8;
inline constexpr int SpriteSheet = 9;

// The state arrays, in the order they are created.
struct GameState {
    GameState();
    // arrays_ points into this object, so a copy would still point at the original's arrays.
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    StateArray<i32, 10> anhs{"anhs"};
    StateArray<i32, 100> ddd{"ddd"};
    StateArray<i32, 100> gld{"gld"};
    StateArray<std::string, 10> gomi{"gomi"};
    StateArray<i32, 10> gsd{"gsd"};
    StateArray<i32, 10> keycont{"keycont"};
    // Index 1 is a plane 0..3 (TopLine..CellObject), and mdat2's 14 planes run to
    // PlaneCellEventState (13). The last two indices run 0..14.
    StateArray<i32, 10, 4, 15, 15> mdat{"mdat"};
    StateArray<i32, 10, 14, 15, 15> mdat2{"mdat2"};
    // There are 100 region rows, each with the seven columns RegionId..KeyPos. mlnm holds zones
    // the same way with five columns.
    StateArray<i32, 100, 7> mln{"mln"};
    StateArray<i32, 4> mxy{"mxy"};
    StateArray<i32, 14, 5, 5> MMMD{"MMMD"};
    std::array<PicturePtr, 10> offp{};               // offscreen buffers; offg(b) is offp(b)'s context
    std::array<std::array<PicturePtr, 16>, 20> ofkp{};  // wall and door pictures [kind][size variant]
    StateArray<i32, 20, 10> pbcsta{"pbcsta"};
    StateArray<std::string, 20, 10> pbct{"pbct"};
    // The tavern and gfsoubimb read rows 0..8, and a RosterJob above 0 marks an occupied place.
    StateArray<i32, 10, 50> pchad{"pchad"};
    // Column 0 is the name that the tavern and the equip box print.
    StateArray<std::string, 10, 2> pchat{"pchat"};
    StateArray<i32, 1000> pshoji{"pshoji"};
    StateArray<i32, 10> ptd{"ptd"};
    // Addressed as skhen(column, row) by the key cells of the screens. The tavern writes
    // FocusRowAbove into cells that have no region.
    StateArray<i32, 100, 100> skhen{"skhen"};
    StateArray<i32, 10> sysd{"sysd"};
    StateArray<bool, 9> tboo{"tboo"};
    StateArray<i32, 3> ver{"ver"};
    StateArray<i32, 10> verd{"verd"};
    StateArray<i32, 20, 10> pcom{"pcom"};
    StateArray<std::string, 10> mess{"mess"};
    StateArray<i32, 100, 10> pkekka{"pkekka"};
    StateArray<i32, 20, 2> pfukuro{"pfukuro"};
    StateArray<i32, 30, 2> ptakara{"ptakara"};
    StateArray<i32, 30> pgekiha{"pgekiha"};
    StateArray<i32, 100, 5> mlnm{"mlnm"};
    StateArray<i32, 20, 10> pbcsen{"pbcsen"};
    StateArray<i32, 20, 10> pbcori{"pbcori"};
    StateArray<i32, 20, 10> pbccom{"pbccom"};
    StateArray<i32, 20, 10> pbcztai{"pbcztai"};
    StateArray<i32, 20, 10> pbcijo{"pbcijo"};
    StateArray<i32, 20, 10> pbcitai{"pbcitai"};
    StateArray<std::string, 10> psavet{"psavet"};
    StateArray<i32, 10, 50> pchaab{"pchaab"};
    // 50 achievement rows. Column 1 is read as progress or as the first corner flag, depending on
    // the achievement.
    StateArray<i32, 50, 10> pabflagd{"pabflagd"};
    StateArray<i32, 20, 50> pbcab{"pbcab"};
    StateArray<i32, 20, 20> pbcskill{"pbcskill"};
    StateArray<i32, 10> setd{"setd"};
    // AchievementQueue: one byte per banner still to show (255 = second-scenario notice).
    std::string pjisseki;

    // Every array above by name (for the script driver); pjisseki is not in it.
    const std::vector<AnyStateArray*>& arrays() { return arrays_; }
    // Only the registered arrays are found, so pjisseki, offp and ofkp never are.
    AnyStateArray* findArray(const std::string& name);

private:
    // Filled once in the constructor with the 41 arrays in declaration order.
    std::vector<AnyStateArray*> arrays_;
};

}  // namespace cw
