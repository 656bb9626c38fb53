// The sound effect synthesiser: reads the sound definitions (one block per
// sound number, one line per layer) and writes each sound as a 16-bit PCM mono
// WAV file named by the game's rule: "oto" + number, with a leading "0" below 10.
//
//   cw_sound_synth DEFINITIONS OUT_DIR
//
// Definition file:
//   # comment
//   sound NUMBER "what it is" [peak=0.7] [verb=MIX] [room=SECONDS]
//     LAYER key=value ...
// Layers (all times in seconds, frequencies in Hz):
//   tone   an oscillator:  f, f2 (glide to), wave=sine|tri|square|saw, harm=N
//          (additive harmonics), detune=CENTS (three voices), vib=RATE,SEMITONES,
//          fm=RATIO,INDEX (sine carrier with a sine modulator)
//   noise  white noise, or crackle=DENSITY (random clicks per second)
//   bell   inharmonic partials of a struck bar or bell: f, bright=0..1
// Common keys: t (start), d (length), g (gain), a (attack), decay (exponential
// time constant; 0 = held), r (release at the end), trem=RATE,DEPTH,
// lp/lp2, hp/hp2, bp/bp2 (filter cutoff, swept from the first to the second), q.
// Each sound is normalised to its peak (default 0.7 of full scale), given a
// short fade at both ends, and optionally a little cave reverb.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// All times become sample counts at this rate, so t=0.1 starts a layer at sample 4410.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Params = std::map<std::string, std::string>;

// One line of a sound block: its type word (tone, noise or bell), its key=value settings and the
// source line for error messages.
struct Layer {
    std::string type;
    Params p;
    int line = 0;
};

// One sound block. p holds the block's own keys (peak, verb, room), and layers collects the layer
// lines that follow it until the next sound header.
struct Sound {
    int number = -1;
    std::string name;
    Params p;
    std::vector<Layer> layers;
    int line = 0;
};

// Every definition error ends the whole run with status 1, so no further sounds are written after
// it.
[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, what.c_str());
    std::exit(1);
}

// Values stay as text until asked for; std::stod throws on text that is not a number, which ends
// the program.
double num(const Params& p, const std::string& key, double fallback) {
    auto it = p.find(key);
    return it == p.end() ? fallback : std::stod(it->second);
}

// "a,b" -> {a, b}; a missing key gives the fallbacks.
std::pair<double, double> pair(const Params& p, const std::string& key, double fa, double fb) {
    auto it = p.find(key);
    if (it == p.end()) return {fa, fb};
    const auto comma = it->second.find(',');
    if (comma == std::string::npos) return {std::stod(it->second), fb};
    return {std::stod(it->second.substr(0, comma)), std::stod(it->second.substr(comma + 1))};
}

std::string str(const Params& p, const std::string& key, const std::string& fallback) {
    auto it = p.find(key);
    return it == p.end() ? fallback : it->second;
}

std::vector<Sound> parse(const std::string& file) {
    std::ifstream in(file);
    if (!in) fail(file, 0, "cannot open the definitions");
    std::vector<Sound> sounds;
    std::string text;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        // A '#' anywhere cuts the rest of the line, including inside a quoted name.
        const auto hash = text.find('#');
        if (hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::string head;
        if (!(words >> head)) continue;
        Params params;
        std::string name;
        if (head == "sound") {
            Sound s;
            s.line = lineNo;
            // The number must follow "sound" directly; the quoted name and key=value items may
            // come in any order after it.
            if (!(words >> s.number) || s.number < 1) fail(file, lineNo, "sound needs a number above 0");
            std::string rest;
            std::getline(words, rest);
            // The name is taken between the first two quotes and cut out of the line, so only
            // key=value items remain to split on blanks.
            const auto q1 = rest.find('"'), q2 = rest.find('"', q1 == std::string::npos ? 0 : q1 + 1);
            if (q1 != std::string::npos && q2 != std::string::npos) {
                s.name = rest.substr(q1 + 1, q2 - q1 - 1);
                rest.erase(q1, q2 - q1 + 1);
            }
            std::istringstream kv(rest);
            std::string item;
            while (kv >> item) {
                const auto eq = item.find('=');
                if (eq == std::string::npos) fail(file, lineNo, "expected key=value: " + item);
                s.p[item.substr(0, eq)] = item.substr(eq + 1);
            }
            // Numbers must be unique because each one names its own output file.
            for (const auto& other : sounds)
                if (other.number == s.number) fail(file, lineNo, "sound " + std::to_string(s.number) + " twice");
            sounds.push_back(s);
            continue;
        }
        if (head != "tone" && head != "noise" && head != "bell") fail(file, lineNo, "unknown layer " + head);
        // Layers attach to the most recent sound header; a repeated key on one line keeps its last
        // value.
        if (sounds.empty()) fail(file, lineNo, "layer before the first sound");
        Layer layer{head, {}, lineNo};
        std::string item;
        while (words >> item) {
            const auto eq = item.find('=');
            if (eq == std::string::npos) fail(file, lineNo, "expected key=value: " + item);
            layer.p[item.substr(0, eq)] = item.substr(eq + 1);
        }
        // Without d the layer would fall back to a length of 0.1 seconds in render, so the length
        // is made compulsory here instead.
        if (!layer.p.count("d")) fail(file, lineNo, "layer without a length (d=)");
        sounds.back().layers.push_back(layer);
    }
    return sounds;
}

// A state-variable filter (trapezoidal), stable while its cutoff moves.
struct Svf {
    double ic1 = 0, ic2 = 0;
    // Returns {low, band, high} for one sample.
    void run(double x, double cutoff, double q, double& low, double& band, double& high) {
        // The cutoff is clamped to 10 Hz .. 19845 Hz because tan() grows without bound as the
        // cutoff nears half the rate.
        cutoff = std::clamp(cutoff, 10.0, kRate * 0.45);
        const double g = std::tan(kPi * cutoff / kRate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1, a3 = g * a2;
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        band = v1;
        high = x - k * v1 - v2;
    }
};

// A xorshift64 generator, so the same seed always yields the same noise and the same WAV bytes.
struct Noise {
    std::uint64_t s;
    // Multiplying by the large odd constant spreads consecutive seeds such as 3001 and 3002 far
    // apart in state space.
    explicit Noise(std::uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double next() {  // uniform in [-1, 1)
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        // The top 53 bits divided by 2^52 lie in [0, 2), and subtracting 1 gives [-1, 1).
        return static_cast<double>(s >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }
};

// An exponential sweep at which u runs 0..1: from f=200 to f2=800, u=0.5 gives 200*4^0.5 = 400 Hz,
// the geometric midpoint.
double glide(double f, double f2, double u) { return f * std::pow(f2 / f, u); }

double wave(const std::string& shape, double phase) {
    const double ph = phase - std::floor(phase);
    if (shape == "sine") return std::sin(2 * kPi * ph);
    // Phase 0 gives -1 and phase 0.5 gives +1; square is held at ±0.8.
    if (shape == "tri") return 1.0 - 4.0 * std::abs(ph - 0.5);
    if (shape == "square") return ph < 0.5 ? 0.8 : -0.8;
    if (shape == "saw") return 2.0 * ph - 1.0;
    return std::sin(2 * kPi * ph);
}

// Renders one layer and adds it into out.
void render(const Layer& L, std::uint64_t seed, std::vector<double>& out, const std::string& file) {
    const Params& p = L.p;
    const double t0 = num(p, "t", 0), d = num(p, "d", 0.1), gain = num(p, "g", 1.0);
    const double attack = std::max(0.0005, num(p, "a", 0.003));
    const double decay = num(p, "decay", 0);
    const double release = std::max(0.001, num(p, "r", std::min(0.02, d / 2)));
    const auto [tremRate, tremDepth] = pair(p, "trem", 0, 0);
    const double q = num(p, "q", 0.8);
    const bool hasLp = p.count("lp"), hasHp = p.count("hp"), hasBp = p.count("bp");
    const double lp = num(p, "lp", 0), lp2 = num(p, "lp2", lp);
    const double hp = num(p, "hp", 0), hp2 = num(p, "hp2", hp);
    const double bp = num(p, "bp", 0), bp2 = num(p, "bp2", bp);
    const double f = num(p, "f", 440), f2 = num(p, "f2", f);
    const std::string shape = str(p, "wave", "sine");
    const int harm = static_cast<int>(num(p, "harm", 1));
    const double roll = num(p, "roll", 1.0);
    const double detune = num(p, "detune", 0);
    const auto [vibRate, vibDepth] = pair(p, "vib", 0, 0);
    const auto [fmRatio, fmIndex] = pair(p, "fm", 0, 0);
    const double crackle = num(p, "crackle", 0);
    const double bright = num(p, "bright", 0.5);
    if (f <= 0 || f2 <= 0) fail(file, L.line, "frequencies must be above 0");

    // For t=0.1 and d=0.25, start is 4410 and count 11025, so the mix grows to at least 15435
    // samples; layers may overlap freely.
    const int start = static_cast<int>(std::lround(t0 * kRate));
    const int count = static_cast<int>(std::lround(d * kRate));
    if (start + count > static_cast<int>(out.size())) out.resize(static_cast<std::size_t>(start + count), 0.0);

    Noise noise(seed);
    Svf lpF, hpF, bpF;
    // One phase slot per voice and harmonic: harm=4 needs index v*4+h-1 up to 11 of 20 slots. Bell
    // partials reuse slots 0..4.
    std::vector<double> phases(3 * static_cast<std::size_t>(std::max(1, harm)) + 8, 0.0);
    double fmPhase = 0;
    double burst = 0;  // the click being played by a crackle
    // Inharmonic partials of a struck bar (ratios and relative strengths).
    const double bellRatio[] = {1.0, 2.76, 5.40, 8.93, 13.34};
    const double bellAmp[] = {1.0, 0.6, 0.35, 0.2, 0.12};
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // u is the layer's progress from 0 at the first sample to 1 at the last, which drives the
        // frequency and filter sweeps.
        const double u = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        double x = 0;
        if (L.type == "noise") {
            if (crackle > 0) {
                // Sparse clicks of random strength, each a tiny decaying burst.
                if ((noise.next() + 1) * 0.5 < crackle / kRate) burst = 0.3 + 0.7 * (noise.next() + 1) * 0.5;
                x = burst * noise.next();
                burst *= 0.93;
            } else {
                x = noise.next();
            }
        } else if (L.type == "tone") {
            double freq = glide(f, f2, u);
            if (vibDepth != 0) freq *= std::pow(2.0, vibDepth / 12.0 * std::sin(2 * kPi * vibRate * t));
            // With detune=10 the three voices sit at -10, 0 and +10 cents and are averaged below.
            const int voices = detune != 0 ? 3 : 1;
            for (int v = 0; v < voices; ++v) {
                const double cents = voices == 1 ? 0 : (v - 1) * detune;
                const double fv = freq * std::pow(2.0, cents / 1200.0);
                double sample = 0, norm = 0;
                if (fmIndex != 0) {
                    fmPhase += fv * fmRatio / kRate;
                    const double mod = fmIndex * std::sin(2 * kPi * fmPhase);
                    phases[0] += fv / kRate;
                    sample = std::sin(2 * kPi * phases[0] + mod);
                    norm = 1;
                } else {
                    for (int h = 1; h <= harm; ++h) {
                        // Harmonics above 0.45 of the rate are dropped to avoid aliasing: at
                        // fv=5000, h=4 gives 20000 Hz, so only three are summed.
                        if (fv * h > kRate * 0.45) break;
                        double& ph = phases[static_cast<std::size_t>(v * harm + h - 1)];
                        ph += fv * h / kRate;
                        // roll sets the spectral slope; roll=1 gives harmonic h the amplitude 1/h.
                        // Dividing by norm keeps the summed wave within ±1.
                        const double amp = 1.0 / std::pow(h, roll);
                        sample += amp * wave(shape, ph);
                        norm += amp;
                    }
                }
                x += norm > 0 ? sample / norm : 0;
            }
            x /= voices;
        } else {  // bell
            double norm = 0;
            for (int k = 0; k < 5; ++k) {
                const double fk = f * bellRatio[k];
                if (fk > kRate * 0.45) break;
                const double amp = (k == 0 ? 1.0 : bright * bellAmp[k]);
                // Higher partials die away faster.
                const double dk = decay > 0 ? decay / (1.0 + 0.8 * k) : 1e9;
                phases[static_cast<std::size_t>(k)] += fk / kRate;
                x += amp * std::exp(-t / dk) * std::sin(2 * kPi * phases[static_cast<std::size_t>(k)]);
                norm += amp;
            }
            x /= norm;
        }
        double low, band, high;
        // The filters run in series, low-pass, then high-pass, then band-pass, and each cutoff
        // sweeps exponentially from the first value to the second.
        if (hasLp) { lpF.run(x, glide(std::max(lp, 1.0), std::max(lp2, 1.0), u), q, low, band, high); x = low; }
        if (hasHp) { hpF.run(x, glide(std::max(hp, 1.0), std::max(hp2, 1.0), u), q, low, band, high); x = high; }
        if (hasBp) {
            bpF.run(x, glide(std::max(bp, 1.0), std::max(bp2, 1.0), u), q, low, band, high);
            x = band / q;  // unity gain at the centre
        }
        // The envelope is a linear attack, then an optional exponential decay (bells decay per
        // partial instead), then a linear release over the last release seconds.
        double env = std::min(1.0, t / attack);
        if (decay > 0 && L.type != "bell") env *= std::exp(-t / decay);
        env *= std::min(1.0, (d - t) / release);
        // Tremolo dips the level by up to tremDepth at each cycle's midpoint: depth 0.4 gives 0.6
        // at the bottom.
        if (tremDepth != 0) env *= 1.0 - tremDepth * 0.5 * (1.0 - std::cos(2 * kPi * tremRate * t));
        out[static_cast<std::size_t>(start + i)] += gain * std::max(0.0, env) * x;
    }
}

// A small dark room: four combs into two allpasses (Schroeder), mixed in.
void reverb(std::vector<double>& s, double mix, double room) {
    if (mix <= 0) return;
    // The sound is lengthened by room seconds so the tail can ring out: the default 0.35 adds
    // 15435 samples.
    const std::size_t tail = static_cast<std::size_t>(room * kRate);
    s.resize(s.size() + tail, 0.0);
    // The comb delays, in samples, are about 25..31 ms apart; lengths with no common factor keep
    // their echoes from lining up.
    const int combLen[] = {1116, 1188, 1277, 1356};
    const double feedback = 0.72, damp = 0.35;
    std::vector<double> wet(s.size(), 0.0);
    for (int len : combLen) {
        std::vector<double> buf(static_cast<std::size_t>(len), 0.0);
        double store = 0;
        std::size_t idx = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double y = buf[idx];
            // A one-pole low-pass inside the feedback loop makes high frequencies die first,
            // giving the dark tone.
            store = y * (1 - damp) + store * damp;
            buf[idx] = s[i] + store * feedback;
            wet[i] += y * 0.25;
            idx = (idx + 1) % buf.size();
        }
    }
    // The two allpass stages smear the comb echoes into a denser tail without changing the overall
    // spectrum.
    for (int len : {556, 441}) {
        std::vector<double> buf(static_cast<std::size_t>(len), 0.0);
        std::size_t idx = 0;
        for (std::size_t i = 0; i < wet.size(); ++i) {
            const double b = buf[idx];
            const double y = -wet[i] + b;
            buf[idx] = wet[i] + b * 0.5;
            wet[i] = y;
            idx = (idx + 1) % buf.size();
        }
    }
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += mix * wet[i];
}

// WAV fields are little-endian, so the low byte goes first.
void put16(std::ofstream& o, std::uint16_t v) { o.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); }
void put32(std::ofstream& o, std::uint32_t v) {
    put16(o, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(o, static_cast<std::uint16_t>(v >> 16));
}

bool writeWav(const std::string& path, const std::vector<std::int16_t>& pcm) {
    std::ofstream o(path, std::ios::binary);
    if (!o) return false;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // samples.
    put32(o, 36 + dataBytes);
    o.write("WAVE", 4);
    o.write("fmt ", 4);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, kRate);
    // Byte rate and block align follow from one 16-bit channel: two bytes per sample.
    put32(o, kRate * 2);
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, dataBytes);
    for (auto v : pcm) put16(o, static_cast<std::uint16_t>(v));
    return static_cast<bool>(o);
}

// fileName(7) gives "oto07.wav" and fileName(12) gives "oto12.wav".
std::string fileName(int n) { return std::string("oto") + (n < 10 ? "0" : "") + std::to_string(n) + ".wav"; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: cw_sound_synth DEFINITIONS OUT_DIR\n");
        return 2;
    }
    const std::string defs = argv[1], outDir = argv[2];
    for (const Sound& s : parse(defs)) {
        if (s.layers.empty()) fail(defs, s.line, "sound " + std::to_string(s.number) + " has no layers");
        std::vector<double> mix;
        // Each layer gets its own seed, number*1000 plus its position (3001, 3002 … for sound 3),
        // so every layer's noise differs yet reruns repeat exactly.
        std::uint64_t seed = static_cast<std::uint64_t>(s.number) * 1000;
        for (const Layer& L : s.layers) render(L, ++seed, mix, defs);
        reverb(mix, num(s.p, "verb", 0), num(s.p, "room", 0.35));
        // Take out any offset, then bring the peak to its level.
        double dc = 0, prevIn = 0;
        for (double& v : mix) {
            // A one-pole high-pass (y = x - previous x + 0.995 * previous y) removes any constant
            // offset before the peak is measured.
            const double y = v - prevIn + 0.995 * dc;
            prevIn = v;
            dc = y;
            v = y;
        }
        double peak = 0;
        for (double v : mix) peak = std::max(peak, std::abs(v));
        if (peak <= 0) fail(defs, s.line, "sound " + std::to_string(s.number) + " is silent");
        // The peak setting is clamped to 0.05..0.9 of full scale.
        const double target = std::clamp(num(s.p, "peak", 0.7), 0.05, 0.9);
        // 88 samples fade in (2 ms) and 529 samples fade out (12 ms), so the first and last
        // samples are exactly zero.
        const std::size_t fadeIn = kRate * 2 / 1000, fadeOut = kRate * 12 / 1000;
        std::vector<std::int16_t> pcm(mix.size());
        for (std::size_t i = 0; i < mix.size(); ++i) {
            double v = mix[i] / peak * target;
            if (i < fadeIn) v *= static_cast<double>(i) / fadeIn;
            if (mix.size() - i <= fadeOut) v *= static_cast<double>(mix.size() - 1 - i) / fadeOut;
            pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        }
        // The length limit is checked after reverb and its tail, on the final sample count: 88200
        // samples or more is refused.
        if (pcm.size() >= static_cast<std::size_t>(2 * kRate))
            fail(defs, s.line, "sound " + std::to_string(s.number) + " is two seconds or longer");
        const std::string path = outDir + "/" + fileName(s.number);
        if (!writeWav(path, pcm)) {
            std::fprintf(stderr, "cw_sound_synth: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
