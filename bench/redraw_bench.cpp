// The redraw benchmark: plays fixed scenes of the game headless and prints the
// CPU time each tick costs, as a median over several runs with its spread, in
// milliseconds and as a share of the 20 ms tick. The tick presents its frames
// on the window's canvas widget (on the offscreen platform), so the figures
// include putting the frame on the canvas. It asserts nothing about the
// figures; it stops when the canvas is not painted once a tick.
//
//   cryptwright_bench [--root DIR] [--digest] [WORD ...]
//
// With words given, only the scenes whose names contain one of them are timed
// (the others still set the game up, untimed).
// --digest also prints, per scene, a digest of every frame the scene produced
// (both buffers after each tick), so that a change to the drawing code can be
// shown to leave every pixel as it was, and checks that the canvas shows each
// presented frame exactly. Hashing and checking are left out of the timing.
#include "app/frame_canvas.h"
#include "battle/battle_start.h"
#include "battle/effects.h"
#include "game/game.h"
#include "maptool/maptool.h"
#include "platform/doubles.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QBackingStore>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <time.h>
#include <vector>

namespace cw {
namespace {

constexpr double TickMs = 20.0;
constexpr int WarmUpTicks = 40;
constexpr int TicksPerRun = 240;  // three whole cycles of the battle's effects
constexpr int Runs = 7;

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// FNV-1a over the pixels of a buffer.
std::uint64_t digest(std::uint64_t h, const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (qsizetype i = 0, n = image.bytesPerLine(); i < n; ++i) h = (h ^ line[i]) * 0x100000001b3ull;
    }
    return h;
}

// The host presents each frame on a canvas widget of the window's size, shown
// as a window of its own, the way the game window does.
struct CanvasHost : Host {
    struct Canvas : FrameCanvas {
        int paints = 0;
        void paintEvent(QPaintEvent* e) override {
            ++paints;
            FrameCanvas::paintEvent(e);
        }
    } canvas;
    const Picture* presented = nullptr;

    CanvasHost() {
        canvas.setFixedSize(800, 600);
        canvas.show();
        while (!canvas.windowHandle()->isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    void present(const Picture& frame) override {
        presented = &frame;
        canvas.present(frame.image());
    }
    // Whether the canvas shows the frame presented last, pixel for pixel.
    bool showsPresented() {
        QPaintDevice* device = canvas.backingStore()->paintDevice();
        if (!presented || device->devType() != QInternal::Image) return false;
        const QImage shown = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
        return shown.copy(canvas.rect()) == presented->image();
    }
};

// The game object on test doubles (no sound), opened on the built content.
struct Game {
    FakeClock clock;
    ScriptedRandom random{1};
    FakeKeyboard keys;
    FakePointer pointer;
    CanvasHost host;
    std::unique_ptr<Window1> w;

    explicit Game(const QString& root) {
        Services s;
        s.clock = &clock;
        s.random = &random;
        s.keyboard = &keys;
        s.pointer = &pointer;
        s.host = &host;
        w = std::make_unique<Window1>(s, root);
        eventOpen(*w);
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) timer1Action(*w);
    }
    void point(int x, int y) { pointer.p = QPoint(x, y); }
    void press(int x, int y) {
        point(x, y);
        canvas1MouseDown(*w, x, y, false);
    }
};

// ---- the state the scenes share ------------------------------------------------

// Nine adventurers of every job, the first three in the party.
void fillRoster(Window1& w) {
    const char* names[] = {"アルス", "ミナ", "エルミナ", "ガルド", "ベル", "メイ", "ハルモス", "リナ", "カイ"};
    for (int r = 0; r < 9; ++r) {
        w.pchad(r, RosterJob) = 1 + r % 6;
        w.pchad(r, RosterLevel) = 1 + 2 * r;
        w.pchad(r, RosterExperience) = 100 * r;
        w.pchad(r, Portrait) = (3 * r) % 20;
        w.pchad(r, EquipSlot0) = 1;
        w.pchat(r, 0) = names[r];
    }
    for (int k = 0; k < 3; ++k) w.ptd(PartySlot0 + k) = k;
    w.ptd(PartyGold) = 12345;
    w.pfukuro(0, BagItem) = 301;
    w.pfukuro(1, BagItem) = 801;
}

// A player's map of floor 0 drawn everywhere: every cell painted, walls,
// doors and one-way arrows on most lines, objects and ten warp pairs.
void fillPlayerMap(Window1& w) {
    const int lines[] = {1, 2, 5, 8, 1, 0};
    for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 15; ++y) {
            w.mdat(0, TopLine, x, y) = lines[(x + 2 * y) % 6];
            w.mdat(0, LeftLine, x, y) = lines[(2 * x + y + 3) % 6];
            w.mdat(0, CellPaint, x, y) = 1 + (x + y) % 4;
            w.mdat(0, CellObject, x, y) = (x * 7 + y * 3) % 4 == 0 ? 1 + (x + 3 * y) % 10 : 0;
        }
    }
    for (int k = 0; k < 10; ++k) {
        w.mdat(0, CellObject, k, 14 - k) = 100 + 2 * k;
        w.mdat(0, CellObject, 14 - k, (k + 5) % 15) = 101 + 2 * k;
    }
}

void show(Window1& w, int screen, int dialog) {
    w.ver(ScreenCode) = screen;
    w.ver(DialogId) = dialog;
    w.ddd(PartyPanelMember) = -1;
    w.ddd(RedrawRequest) = 1;
}

void redraw(Game& g) { g.w->ddd(RedrawRequest) = 1; }

// ---- the scenes ------------------------------------------------------------------

struct Scene {
    const char* name;
    std::function<void(Game&)> setUp;  // once, before the warm-up
    std::function<void(Game&)> step;   // before every tick, timed with it
};

// The battle's effects, one after another: kind, sound, target slot, code.
struct Effect { int kind, param, target, code; };
constexpr Effect BattleEffects[] = {
    {EffBattleStart, 0, 0, 0}, {EffMessageWipe, 0, 0, 0}, {EffHitFlash, 9, 10, 0}, {EffHitFlash, 9, 0, 0},
    {EffAboutFace, 0, 0, 0},   {EffCurtain, 0, 0, 0},      {EffTurn, 0, 0, 0},
};

std::vector<Scene> scenes() {
    int nextEffect = 0;
    return {
        {"title", [](Game& g) { g.point(600, 300); }, redraw},
        {"town",
         [](Game& g) {
             // A new game by clicks: the title, then "最初から始める".
             g.press(600, 300);
             g.tick(3);
             g.press(350, 186);
             g.tick();

             Window1& w = *g.w;
             fillRoster(w);
             fillPlayerMap(w);
             gf3wri(w);
             gf1wri(w);
             show(w, ScreenTown, 0);
             g.point(20, 53);
         },
         redraw},
        {"tavern (full roster)",
         [](Game& g) {
             show(*g.w, ScreenTavern, 0);
             g.point(60, 100);
         },
         redraw},
        {"shop (weapons)",
         [](Game& g) {
             show(*g.w, ScreenShop, 0);
             g.w->verd(SubTab) = 1;
             g.point(100, 106);
         },
         redraw},
        {"character sheet",
         [](Game& g) {
             show(*g.w, ScreenTown, DlgCharacterSheet);
             g.w->verd(SheetRow) = 0;
             g.point(250, 86);
         },
         redraw},
        {"cave + full map repainted",
         [](Game& g) {
             Window1& w = *g.w;
             w.mxy(PosX) = 6;
             w.mxy(PosY) = 12;
             w.mxy(Facing) = 0;
             show(w, ScreenCave, 0);
         },
         [](Game& g) {
             // A press on the chosen tool repaints the whole map tool in the tick.
             redraw(g);
             g.press(757, 457 + 24 * g.w->ddd(ToolCode));
         }},
        {"battle + effects",
         [](Game& g) { btmaus1sen(*g.w, 0); },
         [nextEffect](Game& g) mutable {
             Window1& w = *g.w;
             if (w.anhs(EffectKind) != 0) return;
             const Effect& e = BattleEffects[nextEffect++ % std::size(BattleEffects)];
             btefdat(w, e.kind);
             if (e.kind == EffHitFlash) {
                 w.anhs(EffectParam) = e.param;
                 w.anhs(EffectTarget) = e.target;
                 w.anhs(EffectCode) = e.code;
             }
         }},
    };
}

struct Figures {
    double median, low, high;
};

Figures summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

}  // namespace
}  // namespace cw

int main(int argc, char** argv) {
    using namespace cw;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QString root = QStringLiteral(CW_BENCH_ROOT);
    bool withDigest = false;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--digest") == 0) {
            withDigest = true;
        } else if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc) {
            root = QString::fromLocal8Bit(argv[++i]);
        } else if (argv[i][0] != '-') {
            only.emplace_back(argv[i]);
        } else {
            std::fprintf(stderr, "usage: cryptwright_bench [--root DIR] [--digest] [WORD ...]\n");
            return 2;
        }
    }

    // A root of its own: the built content linked in and an empty save folder.
    QTemporaryDir playRoot;
    QDir(playRoot.path()).mkdir(QStringLiteral("save"));
    for (const QString& folder : {QStringLiteral("fdat"), QStringLiteral("resources")})
        QFile::link(QDir(root).absoluteFilePath(folder), QDir(playRoot.path()).filePath(folder));
    Game g(playRoot.path());
    g.tick(7);  // the loading screen, then the title
    std::printf("CPU time per tick: median of %d runs of %d ticks, spread min..max of the runs\n", Runs,
                TicksPerRun);
    std::printf("%-28s %9s %9s %9s %8s%s\n", "scene", "median ms", "min ms", "max ms", "of 20ms",
                withDigest ? "  frame digest" : "");
    for (Scene& s : scenes()) {
        s.setUp(g);
        const bool timed = only.empty() || std::any_of(only.begin(), only.end(), [&](const std::string& word) {
                               return std::string(s.name).find(word) != std::string::npos;
                           });
        if (!timed) continue;
        for (int i = 0; i < WarmUpTicks; ++i) {
            s.step(g);
            g.tick();
        }
        std::uint64_t h = 0xcbf29ce484222325ull;
        std::vector<double> runMeans;
        const int paintsBefore = g.host.canvas.paints;
        for (int run = 0; run < Runs; ++run) {
            double spent = 0;
            for (int i = 0; i < TicksPerRun; ++i) {
                const double t0 = cpuMs();
                s.step(g);
                g.tick();
                spent += cpuMs() - t0;
                if (withDigest) {
                    h = digest(digest(h, g.w->offg(BaseFrame).image()), g.w->offg(ShownFrame).image());
                    if (!g.host.showsPresented()) {
                        std::fprintf(stderr, "%s: the canvas does not show the presented frame\n", s.name);
                        return 1;
                    }
                }
            }
            runMeans.push_back(spent / TicksPerRun);
        }
        if (g.host.canvas.paints - paintsBefore != Runs * TicksPerRun) {
            std::fprintf(stderr, "%s: the canvas was not painted once a tick\n", s.name);
            return 1;
        }
        const Figures f = summarise(runMeans);
        std::printf("%-28s %9.3f %9.3f %9.3f %7.1f%%", s.name, f.median, f.low, f.high, 100 * f.median / TickMs);
        if (withDigest) std::printf("  %016llx", static_cast<unsigned long long>(h));
        std::printf("\n");
    }
    return 0;
}
