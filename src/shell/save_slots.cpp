#include "shell/save_slots.h"

#include "cave/cave.h"
#include "platform/files.h"
#include "shell/byte_io.h"
#include "shell/file_write.h"
#include "shell/game_window.h"
#include "shell/settings.h"

#include <QFileInfo>
#include <array>
#include <optional>
#include <vector>

namespace cw {

namespace {

constexpr char kTag[] = "TOVSAV";
constexpr int kTagLength = 6;
constexpr int kNames = 10;
// The longest file a slot can be: every name at the largest length its field holds.
constexpr qint64 kLongestSlot = slotFileSize(kNames * 0xFFFF);

const char* const kNoFolder = "saveフォルダがない！？";
const char* const kCannotCreate = "ファイルが作れない！？";
const char* const kFolderInTheWay = "同名のディレクトリが！？";
const char* const kLocked = "ファイルがロックされてる！？";
const char* const kNotFound = "ファイルが見つからない！？";

void notice(Window1& w, const char* text) {
    w.ver(DialogId) = DlgNotice;
    w.gomi(NoticeText) = text;
}

QString saveFolder(const Window1& w) { return w.path(QStringLiteral("save")); }

QString slotFileName(int slot) { return QStringLiteral("save0%1.txt").arg(slot); }

QString slotPath(const Window1& w, int slot) { return w.path(QStringLiteral("save/") + slotFileName(slot)); }

// Locked: the owner may not write the file.
bool isLocked(const QFileInfo& fi) {
    return fi.exists() && !(fi.permissions() & QFileDevice::WriteOwner);
}

template <class A>
void putAll(QByteArray& out, const A& a) {
    for (std::size_t i = 0; i < A::size(); ++i) putInt32(out, a.data()[i]);
}

QByteArray encodeSlot(Window1& w) {
    QByteArray out;
    out.reserve(slotFileSize(0) + 64);
    out.append(kTag, kTagLength);
    putAll(out, w.mdat);
    for (int i = 0; i < 9; ++i) out.append(w.tboo(i) ? '1' : '0');
    putAll(out, w.ptd);
    putAll(out, w.pshoji);
    for (int i = 0; i < 20; ++i) putInt32(out, w.pfukuro(i, BagItem));
    for (int r = 0; r < kNames; ++r) {
        const std::string& name = w.pchat(r, 0);
        // The length field holds at most 65,535; a longer name is cut there.
        const auto len = static_cast<std::uint16_t>(std::min<std::size_t>(name.size(), 0xFFFF));
        putUInt16(out, len);
        out.append(name.data(), len);
    }
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 50; ++c) putInt32(out, w.pchad(r, c));
        for (int c = 0; c < 50; ++c) putInt32(out, w.pchaab(r, c));
    }
    putAll(out, w.pabflagd);
    return out;
}

// Everything a slot file holds, read in full before any of it is applied.
struct SlotContents {
    std::vector<i32> mdat;
    std::array<bool, 9> tboo{};
    std::vector<i32> ptd, pshoji, bag;
    std::array<std::string, kNames> names;
    std::vector<i32> pchad, pchaab, pabflagd;
};

void readInts(ByteReader& in, std::vector<i32>& into, std::size_t n) {
    into.resize(n);
    for (auto& v : into) v = in.int32();
}

// Reads the player's map and the tool flags.
void decodeMapBlocks(ByteReader& in, SlotContents& s) {
    readInts(in, s.mdat, decltype(Window1::mdat)::size());
    const std::string flags = in.bytes(9);
    for (int i = 0; i < 9; ++i) s.tboo[i] = in.ok() && flags[i] == '1';
}

void decodeRest(ByteReader& in, SlotContents& s) {
    readInts(in, s.ptd, decltype(Window1::ptd)::size());
    readInts(in, s.pshoji, decltype(Window1::pshoji)::size());
    readInts(in, s.bag, 20);
    for (auto& name : s.names) name = in.bytes(in.uint16());
    s.pchad.resize(500);
    s.pchaab.resize(500);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 50; ++c) s.pchad[r * 50 + c] = in.int32();
        for (int c = 0; c < 50; ++c) s.pchaab[r * 50 + c] = in.int32();
    }
    readInts(in, s.pabflagd, decltype(Window1::pabflagd)::size());
}

template <class A>
void copyInto(A& a, const std::vector<i32>& v) {
    std::copy(v.begin(), v.end(), a.data());
}

void applyMapBlocks(Window1& w, const SlotContents& s) {
    copyInto(w.mdat, s.mdat);
    for (int i = 0; i < 9; ++i) w.tboo(i) = s.tboo[i];
}

void applyRest(Window1& w, const SlotContents& s) {
    copyInto(w.ptd, s.ptd);
    copyInto(w.pshoji, s.pshoji);
    for (int i = 0; i < 20; ++i) w.pfukuro(i, BagItem) = s.bag[i];
    for (int r = 0; r < kNames; ++r) w.pchat(r, 0) = s.names[r];
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 50; ++c) {
            w.pchad(r, c) = s.pchad[r * 50 + c];
            w.pchaab(r, c) = s.pchaab[r * 50 + c];
        }
    copyInto(w.pabflagd, s.pabflagd);
}

void listSlots(Window1& w) {
    for (int n = 0; n < 10; ++n) {
        w.psavet(n).clear();
        // Every entry that is not a folder is listed, a FIFO or a device too:
        // listing only looks at it, and loading such a slot is refused.
        const QFileInfo fi(slotPath(w, n));
        if (fi.exists() && !fi.isDir()) w.psavet(n) = slotCaption(fi.lastModified());
    }
}

bool saveSlot(Window1& w, const QString& path) {
    if (!writeWhole(path, encodeSlot(w))) {
        notice(w, kCannotCreate);
        return false;
    }
    return true;
}

bool loadSlot(Window1& w, const QString& path, int mode) {
    const std::optional<QByteArray> read = readRegularFile(path, kLongestSlot);
    if (!read) {
        // Present and writable but not readable (or no regular file at all):
        // as good as locked to the player.
        notice(w, kLocked);
        return false;
    }
    const QByteArray& bytes = *read;

    if (!bytes.startsWith(QByteArray(kTag, kTagLength))) {
        // Not a slot file: nothing is read, no notice; a full load still re-reads
        // the cave map of the scenario held now.
        if (mode == SlotLoad) syssl(w);
        return false;
    }
    ByteReader in(bytes);
    in.bytes(kTagLength);
    SlotContents s;
    decodeMapBlocks(in, s);
    // A map-load needs only the map and the flags whole: what the file holds
    // after them may be cut or damaged. A full load needs the whole file. Either
    // changes nothing unless all it reads is there.
    if (mode == SlotLoadMap) {
        if (!in.ok()) return false;
        applyMapBlocks(w, s);
        return true;
    }
    decodeRest(in, s);
    if (!in.ok()) return false;
    applyMapBlocks(w, s);
    applyRest(w, s);
    syssl(w);
    return true;
}

}  // namespace

std::string slotCaption(const QDateTime& t) {
    const QDate d = t.date();
    const QTime tm = t.time();
    return QStringLiteral("%1年%2月%3日%4:%5")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(tm.hour())
        .arg(tm.minute(), 2, 10, QLatin1Char('0'))
        .toStdString();
}

void removeSaveLeftovers(Window1& w) {
    QStringList names{QLatin1String(SettingsFileName)};
    for (int n = 0; n < 10; ++n) names << slotFileName(n);
    removeWriteLeftovers(saveFolder(w), names);
}

bool btsave(Window1& w, int mode, int slot) {
    if (!QFileInfo(saveFolder(w)).isDir()) {
        notice(w, kNoFolder);
        return false;
    }
    if (mode == SlotList) {
        listSlots(w);
        return false;
    }
    if (mode != SlotSave && mode != SlotLoad && mode != SlotLoadMap) return false;
    if (slot < 0 || slot > 9) {  // there is no file for such a slot
        notice(w, kCannotCreate);
        return false;
    }
    const QString path = slotPath(w, slot);
    const QFileInfo fi(path);
    if (fi.isDir()) {
        notice(w, kFolderInTheWay);
        return false;
    }
    if (isLocked(fi)) {
        notice(w, kLocked);
        return false;
    }
    if (mode == SlotSave) return saveSlot(w, path);
    if (!fi.exists()) {
        notice(w, kNotFound);
        return false;
    }
    return loadSlot(w, path, mode);
}

}  // namespace cw
