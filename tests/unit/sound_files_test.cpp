// The shipped sound effects: one WAV file for every sound number the game
// plays, each a short, audible, unclipped 16-bit PCM mono sound.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Every sound number that any part of the game plays: the shell's own calls,
// the command table's announcing sounds, the battle log's rows (hits, spells,
// ailments, items, victories and defeats) and the battle-start flash.
const int kSoundNumbers[] = {1,   4,   5,   7,   8,   9,   11,  16,  17,  18,  27,  31,  32,  33,
                             34,  35,  36,  43,  44,  51,  54,  57,  59,  64,  65,  68,  70,  75,
                             78,  83,  92,  99,  100, 102, 103, 104, 106, 108, 109, 111, 118, 119,
                             120, 122, 123, 124, 127, 129, 139, 144, 149, 155, 171};

// Pads numbers below 10 with one zero: 4 gives oto04.wav, 122 gives oto122.wav.
QString soundPath(int n) {
    const QString name = QStringLiteral("oto%1%2.wav").arg(n < 10 ? "0" : "").arg(n);
    return QDir(QStringLiteral(CW_BUILD_DIR "/fdat/snd")).filePath(name);
}

// Little-endian read; the top byte is widened to unsigned 32 bits before the shift of 24, so a
// byte of 0x80 or more does not shift into the sign of an int.
std::uint32_t u32(const QByteArray& b, int at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}
std::uint16_t u16(const QByteArray& b, int at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// An empty error means the file passed; rate and samples are then filled.
struct Wav {
    std::string error;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
};

// Reads a RIFF WAVE file, walking its chunks; only 16-bit PCM mono is accepted.
Wav readWav(const QString& path) {
    Wav w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {"missing", 0, {}};
    const QByteArray b = f.readAll();
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return {"not RIFF/WAVE", 0, {}};
    // The RIFF size must equal the file size less its 8-byte header exactly, so trailing or
    // missing bytes fail.
    if (u32(b, 4) != static_cast<std::uint32_t>(b.size() - 8)) return {"RIFF size does not match the file", 0, {}};
    bool haveFmt = false;
    int at = 12;
    // A chunk header needs 8 bytes; fewer left ends the walk with no data chunk.
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const std::uint32_t size = u32(b, at + 4);
        const int body = at + 8;
        // The sum is taken in 64 bits so a declared size near 4 GiB cannot wrap past the check.
        if (body + static_cast<qint64>(size) > b.size()) return {"chunk runs past the end", 0, {}};
        if (id == "fmt ") {
            if (size < 16) return {"short fmt chunk", 0, {}};
            if (u16(b, body) != 1) return {"not PCM", 0, {}};
            if (u16(b, body + 2) != 1) return {"not mono", 0, {}};
            w.rate = u32(b, body + 4);
            if (u16(b, body + 14) != 16) return {"not 16-bit", 0, {}};
            // For 16-bit mono a frame is 2 bytes, so the byte rate must be twice the rate: 44100
            // Hz needs 88200.
            if (u16(b, body + 12) != 2 || u32(b, body + 8) != w.rate * 2) return {"inconsistent block align or byte rate", 0, {}};
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) return {"data before fmt", 0, {}};
            if (size % 2) return {"odd data size", 0, {}};
            for (std::uint32_t i = 0; i < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(u16(b, body + static_cast<int>(i))));
            // The first data chunk ends the walk; later chunks are not checked.
            return w;
        }
        // Odd-sized chunks carry a pad byte: a 5-byte chunk puts the next header 6 bytes after the
        // body starts.
        at = body + static_cast<int>(size) + static_cast<int>(size % 2);
    }
    return {"no data chunk", 0, {}};
}

TEST(SoundFiles, EverySoundTheGamePlaysIsAShortCleanWav) {
    for (int n : kSoundNumbers) {
        const QString path = soundPath(n);
        SCOPED_TRACE(path.toStdString());
        const Wav w = readWav(path);
        ASSERT_EQ(w.error, "");
        ASSERT_GE(w.rate, 8000u);
        const double seconds = static_cast<double>(w.samples.size()) / w.rate;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 2.0);
        int peak = 0;
        double energy = 0;
        for (auto s : w.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            energy += static_cast<double>(s) * s;
        }
        const double rms = std::sqrt(energy / static_cast<double>(w.samples.size()));
        // With integer division the peak must exceed 6553 and stay under 31128.
        EXPECT_GT(peak, 32767 / 5) << "too quiet to hear";
        EXPECT_LT(peak, 32767 * 95 / 100) << "too close to clipping";
        EXPECT_GT(rms, 200) << "next to silent";
        // Faded in and out: no click at either end.
        EXPECT_LT(std::abs(w.samples.front()), 300);
        EXPECT_LT(std::abs(w.samples.back()), 300);
    }
}

// Number 0 is never played, so no oto00.wav may ship; the other two lines check the padding of
// soundPath.
TEST(SoundFiles, SoundZeroHasNoFile) {
    EXPECT_FALSE(QFile::exists(soundPath(0)));
    EXPECT_TRUE(soundPath(4).endsWith("oto04.wav"));
    EXPECT_TRUE(soundPath(122).endsWith("oto122.wav"));
}

}  // namespace
