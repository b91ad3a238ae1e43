// Sound recipes. A sound is a list of tones (a start, a gate length, a pitch that may slide,
// a waveform, an ADSR envelope with an optional exponential ring-out, a pan). Effects are
// written as tone lists; jingles and music as note tables rendered through a few helpers.
// Music renders into a ring buffer: tails that run past the end wrap to the start, so the
// loop point is as smooth as any other instant of the track.
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace fw {

namespace {

// A double, so that dividing a sample index by it in Canvas gives fractional seconds.
constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 6.283185307179586;

// Shape hashes the number behind each value, so reordering the list changes the fingerprints of
// clips that use the moved ones.
enum class Wave { Sine, Triangle, Square, Bell, Noise, NoiseHigh };

struct Tone {
    double at = 0;         // start, seconds
    double len = 0.1;      // gate length, seconds (the release follows it)
    double freq = 440;     // Hz at the start; for noise, the filter cut-off
    double to = 0;         // Hz at the end of the gate (0: no slide)
    Wave wave = Wave::Sine;
    double amp = 1;
    double attack = 0.005; // seconds
    double decay = 0;      // seconds from peak down to sustain
    double sustain = 1;    // level 0..1 held until the gate ends
    double release = 0.05; // seconds
    double ring = 0;       // exponential fade per second on top of the envelope
    double pan = 0;        // -1 left .. 1 right (stereo canvases)
    double vib = 0;        // vibrato depth, semitones
    double vibHz = 5.5;
};
using Tones = std::vector<Tone>;

// Equal temperament: note 69 is 440 Hz, 81 is 880 Hz, and each semitone multiplies by the twelfth
// root of 2.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Envelope level while the tone is held. With attack 0.012, decay 0.18 and sustain 0.6, the level
// at 0.102 s is 1 - 0.4 * 0.09 / 0.18 = 0.8. The strict comparisons skip a stage of length 0, so
// nothing is divided by zero.
double Gate(const Tone& t, double time) {
    if (time < t.attack) return time / t.attack;
    time -= t.attack;
    if (time < t.decay) return 1.0 - (1.0 - t.sustain) * time / t.decay;
    return t.sustain;
}

// The mixing buffer: Add sums tones into floats, so overlaps may go beyond full scale, and Finish
// brings the whole mix into the 16-bit range. Stereo samples are interleaved left, right.
class Canvas {
public:
    Canvas(double seconds, int channels, bool wrap)
        : channels_(channels), wrap_(wrap),
          frames_(std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * kRate)))),
          data_(frames_ * static_cast<size_t>(channels), 0.0f) {}

    void Add(const Tone& t) {
        const size_t start = static_cast<size_t>(std::lround(t.at * kRate));
        const size_t count = static_cast<size_t>((t.len + t.release) * kRate);
        // The release fades from the level reached at the end of the gate, not from sustain. A
        // tone with a 0.02 s attack and a 0.01 s gate would fade from 0.5.
        const double gateEnd = Gate(t, t.len);
        // A floor that keeps the division in the release fade away from zero.
        const double release = std::max(t.release, 1e-4);
        // Pan 0 gives an eighth of a turn, where cosine and sine are both 0.707; times the root of
        // 2 that is a gain of 1 on each side. Pan -1 gives 1.414 left and 0 right.
        const double angle = (t.pan + 1.0) * kTwoPi / 8.0;  // equal-power pan
        const double gainL = channels_ == 2 ? std::cos(angle) * std::sqrt(2.0) : 1.0;
        const double gainR = std::sin(angle) * std::sqrt(2.0);
        // Coefficient of a one-pole low-pass at the tone's cut-off, worked out once for noise that
        // does not slide.
        const double lpA = 1.0 - std::exp(-kTwoPi * t.freq / kRate);
        double cycles = 0, low = 0;
        for (size_t i = 0; i < count; ++i) {
            const double time = i / kRate;
            // The release is a straight line that reaches 0 at len + release, where the loop ends,
            // so a tone stops without a click.
            double env = time < t.len ? Gate(t, time)
                                      : gateEnd * (1.0 - (time - t.len) / release);
            if (t.ring > 0) env *= std::exp(-t.ring * time);
            double f = t.freq;
            // The slide is even in pitch, not in Hz: from 520 to 260 over 0.04 s it passes 368 Hz
            // halfway, not 390. The min holds the target pitch through the release.
            if (t.to > 0) f *= std::pow(t.to / t.freq, std::min(time / t.len, 1.0));
            // Depth is in semitones either way: 0.07 moves the frequency by about 0.4 %.
            if (t.vib > 0) f *= std::pow(2.0, t.vib * std::sin(kTwoPi * t.vibHz * time) / 12.0);
            // Phase is summed sample by sample because f changes along the way; taking f * time
            // instead would bend the pitch wrongly during slides and vibrato.
            cycles += f / kRate;
            double s = 0;
            // Left unwrapped on purpose: Bell multiplies x by 2.76 and 5.4, and wrapping it at
            // whole turns would put jumps into those partials.
            const double x = kTwoPi * cycles;
            const double frac = cycles - std::floor(cycles);
            switch (t.wave) {
                case Wave::Sine: s = std::sin(x); break;
                // Runs from -1 at frac 0 through 0 at 0.25 to 1 at 0.5 and back. It starts at -1,
                // so it relies on the attack to begin quietly.
                case Wave::Triangle: s = 1.0 - 4.0 * std::fabs(frac - 0.5); break;
                case Wave::Square:  // first odd harmonics only: a soft, round buzz
                    s = 0.9 * (std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5 +
                               std::sin(7 * x) / 7);
                    break;
                case Wave::Bell:
                    // The two upper partials are not whole multiples of the pitch, which makes the
                    // sound metallic, and they fade faster than the base. After 0.5 s they are
                    // down to about 5 % and 0.4 %, leaving a nearly pure tone.
                    s = (std::sin(x) + 0.35 * std::exp(-6 * time) * std::sin(2.76 * x) +
                         0.18 * std::exp(-11 * time) * std::sin(5.4 * x)) / 1.3;
                    break;
                case Wave::Noise:
                case Wave::NoiseHigh: {
                    const double white = NextNoise();
                    // A sliding cut-off needs a new coefficient for each sample.
                    const double a = t.to > 0 ? 1.0 - std::exp(-kTwoPi * f / kRate) : lpA;
                    low += a * (white - low);
                    // This low-pass leaves a / (2 - a) of the power of white noise, so the root
                    // undoes the loss: for a = 0.1 it is about 4.36. A sweep thus keeps roughly
                    // the same level while its cut-off moves. NoiseHigh takes what the filter
                    // removed.
                    s = t.wave == Wave::Noise ? low * std::sqrt((2.0 - a) / a) * 0.6
                                              : white - low;
                    break;
                }
            }
            const float v = static_cast<float>(s * env * t.amp);
            size_t frame = start + i;
            if (frame >= frames_) {
                // Frames only rise with i, so the rest of the tone lies past the end as well.
                if (!wrap_) break;
                // The modulo also serves tails longer than the whole buffer, which go round more
                // than once.
                frame %= frames_;
            }
            if (channels_ == 2) {
                data_[frame * 2] += static_cast<float>(v * gainL);
                data_[frame * 2 + 1] += static_cast<float>(v * gainR);
            } else {
                data_[frame] += v;
            }
        }
    }

    // The noise generator runs on from tone to tone, so the order of a list that has several noise
    // tones affects the samples.
    void Add(const Tones& tones) {
        for (const Tone& t : tones) Add(t);
    }

    // Scales the mix so its loudest sample is peak (0..1) of full scale, but its mean level
    // no more than rms (0..1): dense buzzes would otherwise drown out the chimes.
    std::vector<int16_t> Finish(double peak, double rms) const {
        double loudest = 0, power = 0;
        for (float v : data_) {
            loudest = std::max(loudest, static_cast<double>(std::fabs(v)));
            power += static_cast<double>(v) * v;
        }
        power = std::sqrt(power / static_cast<double>(data_.size()));
        // Two limits compete and the smaller gain wins. With peak 0.85, rms 0.28 and a loudest
        // value of 2.0, the peak allows a gain of 13926. A mean level of 0.5 would allow 18350, so
        // the peak decides; a mean of 1.0 allows 9175 and decides instead. An all-zero mix keeps
        // gain 0, which avoids dividing by zero.
        double gain = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
        if (power > 0) gain = std::min(gain, rms * 32767.0 / power);
        std::vector<int16_t> out(data_.size());
        // With peak at most 1 the gain already keeps values in range, so the clamp is a guard
        // against rounding before the narrowing cast.
        for (size_t i = 0; i < data_.size(); ++i)
            out[i] = static_cast<int16_t>(
                std::lround(std::clamp(data_[i] * gain, -32767.0, 32767.0)));
        return out;
    }

private:
    double NextNoise() {  // deterministic white noise in -1..1
        // Unsigned overflow wraps by definition, so the sequence is the same on each platform. The
        // upper 24 bits are used, since the low bits of such a generator repeat after short
        // cycles: 0..16777215 over 8388607.5 gives 0..2.
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<double>(seed_ >> 8) / 8388607.5 - 1.0;
    }

    int channels_;
    bool wrap_;
    size_t frames_;
    std::vector<float> data_;
    // Each Canvas starts from the same seed, so rendering a clip again gives the same noise and a
    // stored copy can stand in for it.
    uint32_t seed_ = 0x5eed1234u;
};

// ---------------------------------------------------------------- jingles

struct Note {
    double at;     // beats
    double beats;  // length in beats
    int midi;
};

// One tone per note in the style of proto, at bpm beats per minute.
Tones Phrase(const std::vector<Note>& notes, double bpm, Tone proto) {
    const double beat = 60.0 / bpm;
    Tones out;
    for (const Note& n : notes) {
        Tone t = proto;
        t.at = n.at * beat;
        // Held for 92 % of its length, so that repeated notes are heard apart; the release runs
        // into the gap.
        t.len = n.beats * beat * 0.92;
        t.freq = Midi(n.midi);
        out.push_back(t);
    }
    return out;
}

// A jingle: lead notes on a bright triangle, doubled an octave up by a quiet bell.
Tones Jingle(const std::vector<Note>& notes, double bpm) {
    Tones out = Phrase(notes, bpm, Tone{.wave = Wave::Triangle, .amp = 0.6, .attack = 0.008,
                                        .decay = 0.12, .sustain = 0.55, .release = 0.15});
    std::vector<Note> high = notes;
    // Twelve semitones double the frequency.
    for (Note& n : high) n.midi += 12;
    Tones bell = Phrase(high, bpm, Tone{.wave = Wave::Bell, .amp = 0.18, .attack = 0.004,
                                        .sustain = 1, .release = 0.25, .ring = 3});
    out.insert(out.end(), bell.begin(), bell.end());
    return out;
}

// ---------------------------------------------------------------- music

struct Step {
    // A step has no start of its own: it begins where the steps before it end. The lengths should
    // add up to whole bars, or the melody drifts against the chords.
    int degree;    // scale degree above the tonic (7 = octave); kRest for silence
    double beats;
};
// Far below the degrees a melody would use, so small negative degrees stay free for notes under
// the tonic.
constexpr int kRest = -100;

struct BassHit {
    // Used as an index into the four-entry triad in Music, so it must stay within 0..3.
    int tone;      // 0 root, 1 third, 2 fifth, 3 octave of the bar's chord
    double at;     // beat in the bar
    double beats;
};

struct Track {
    const char* name;
    double bpm;
    int tonic;                  // MIDI note of the melody's tonic
    bool minor;
    // Degrees count from 0, so {0, 5, 3, 4} is I-vi-IV-V. An 8-bar track with four chords plays
    // them twice.
    std::vector<int> chords;    // chord root degree per bar (repeats over bars)
    std::vector<Step> melody;   // repeats until the track is full
    std::vector<BassHit> bass;  // one bar's bass pattern
    int bars;
    bool drums;
};

// Turns a scale degree into semitones above the tonic. Degree 9 in major is octave 1, index 2: 12
// + 4 = 16.
int Semitones(int degree, bool minor) {
    static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    // Integer division rounds toward zero, so negative degrees need their own formula to round
    // down. Degree -1 gives octave -1 and index 6, in major -12 + 11 = -1; degree -7 gives octave
    // -1 and index 0.
    int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int index = degree - octave * 7;
    return octave * 12 + (minor ? kMinor : kMajor)[index];
}

// Lays out one pass of the track in bars of four beats: the melody first, then bass, arpeggio and
// drums bar by bar. Melody and chords must not be empty, as both are indexed modulo their size,
// and the melody's beats must add up to more than 0 or the lead loop would not end.
Tones Music(const Track& tr) {
    const double beat = 60.0 / tr.bpm;
    const double bars = tr.bars;
    Tones out;
    // Lead.
    double at = 0;
    // The position counts in beats. The small margin keeps rounding in the summed lengths from
    // starting one more note right at the end of the track.
    for (size_t i = 0; at < bars * 4 - 1e-9; i = (i + 1) % tr.melody.size()) {
        const Step& s = tr.melody[i];
        if (s.degree != kRest) {
            Tone t{.at = at * beat, .len = s.beats * beat * 0.88,
                   .freq = Midi(tr.tonic + Semitones(s.degree, tr.minor)),
                   .wave = Wave::Triangle, .amp = 0.42, .attack = 0.012, .decay = 0.18,
                   .sustain = 0.6, .release = 0.14, .pan = -0.25, .vib = 0.07};
            out.push_back(t);
            Tone shine = t;  // a quiet sine an octave up gives the lead some sparkle
            shine.wave = Wave::Sine;
            shine.freq *= 2;
            shine.amp = 0.07;
            shine.vib = 0;
            out.push_back(shine);
        }
        // Rests move the position on too.
        at += s.beats;
    }
    for (int bar = 0; bar < tr.bars; ++bar) {
        const int root = tr.chords[static_cast<size_t>(bar) % tr.chords.size()];
        // Thirds and fifths are taken as steps of the scale, so each chord comes out major or
        // minor by itself: root 5 in major gives 9, 12 and 16 semitones, a minor triad.
        const int triad[4] = {root, root + 2, root + 4, root + 7};
        const double barStart = bar * 4 * beat;
        // Bass, two octaves under the lead.
        for (const BassHit& h : tr.bass) {
            // With tonic 72 and chord root 0 the bass root is note 48, about 131 Hz.
            out.push_back(Tone{.at = barStart + h.at * beat, .len = h.beats * beat * 0.85,
                               .freq = Midi(tr.tonic - 24 + Semitones(triad[h.tone], tr.minor)),
                               .wave = Wave::Triangle, .amp = 0.5, .attack = 0.006,
                               .decay = 0.2, .sustain = 0.55, .release = 0.08});
        }
        // Soft arpeggio of the chord in eighths, an octave under the lead.
        static const int kArp[8] = {0, 1, 2, 1, 3, 1, 2, 1};
        // Eight steps of half a beat fill the bar, going root, third, fifth, third, octave, third,
        // fifth, third.
        for (int e = 0; e < 8; ++e) {
            out.push_back(Tone{.at = barStart + e * 0.5 * beat, .len = 0.45 * beat,
                               .freq = Midi(tr.tonic - 12 + Semitones(triad[kArp[e]], tr.minor)),
                               .wave = Wave::Sine, .amp = 0.16, .attack = 0.008,
                               .release = 0.1, .ring = 4, .pan = 0.35});
        }
        if (tr.drums) {
            // The kick is a sine, the default waveform, that drops from 140 to 45 Hz in 0.12 s
            // while ring fades it quickly.
            for (int b = 0; b < 4; b += 2)  // soft kick on one and three
                out.push_back(Tone{.at = barStart + b * beat, .len = 0.12, .freq = 140,
                                   .to = 45, .amp = 0.55, .attack = 0.002, .release = 0.06,
                                   .ring = 14});
            // Odd eighths fall at beats 0.5, 1.5, 2.5 and 3.5.
            for (int e = 1; e < 8; e += 2)  // hat on the off-beats
                out.push_back(Tone{.at = barStart + e * 0.5 * beat, .len = 0.015, .freq = 6000,
                                   .wave = Wave::NoiseHigh, .amp = 0.1, .attack = 0.001,
                                   .release = 0.035, .pan = 0.2});
        }
    }
    return out;
}

// Adding an entry here is enough for PlanFor, Names and IsMusic to find it. The melodies add up to
// 16, 32 and 16 beats, exactly the 4, 8 and 4 bars of their tracks, so each plays once per loop.
const std::vector<Track>& Tracks() {
    static const std::vector<Track> tracks = {
        // Home: calm C major, I-vi-IV-V.
        {"music_home", 96, 72, false, {0, 5, 3, 4},
         {{2, 1}, {4, 1}, {7, 1.5}, {4, 0.5},
          {5, 1}, {4, 0.5}, {2, 0.5}, {0, 2},
          {3, 1}, {5, 1}, {7, 1}, {5, 1},
          {4, 1.5}, {1, 0.5}, {4, 1}, {kRest, 1}},
         {{0, 0, 1.5}, {2, 1.5, 0.5}, {3, 2, 1}, {2, 3, 1}}, 4, false},
        // Levels: bouncy D major with a light beat, I-V-vi-IV.
        {"music_level", 126, 74, false, {0, 4, 5, 3},
         {{0, .5}, {2, .5}, {4, .5}, {2, .5}, {4, 1}, {7, 1},
          {6, .5}, {4, .5}, {1, .5}, {4, .5}, {6, 1}, {4, 1},
          {5, .5}, {7, .5}, {9, .5}, {7, .5}, {5, 1}, {2, 1},
          {3, .5}, {5, .5}, {7, .5}, {5, .5}, {3, 1}, {kRest, 1},
          {7, 1}, {4, .5}, {2, .5}, {4, 1}, {2, .5}, {0, .5},
          {1, 1}, {4, 1}, {6, 1}, {8, 1},
          {9, .5}, {7, .5}, {5, .5}, {4, .5}, {5, 1}, {7, 1},
          {3, 1.5}, {1, .5}, {4, 2}},
         {{0, 0, 0.5}, {0, 1, 0.5}, {2, 1.5, 0.5}, {3, 2, 0.5}, {2, 3, 0.5}, {1, 3.5, 0.5}},
         8, true},
        // Level selection: gentle F major, I-IV-ii-V.
        {"music_select", 108, 77, false, {0, 3, 1, 4},
         {{4, 1.5}, {2, .5}, {0, 1}, {2, 1},
          {3, 1}, {5, 1}, {7, 1.5}, {5, .5},
          {1, 1}, {3, 1}, {4, 1}, {3, 1},
          {6, 1}, {4, 1}, {1, 1}, {4, 1}},
         {{0, 0, 2}, {2, 2, 1}, {3, 3, 1}}, 4, false},
    };
    return tracks;
}

// ---------------------------------------------------------------- effects

struct Recipe {
    const char* name;
    // A function, so the tones are built when a clip is planned and the table itself stays small.
    std::function<Tones()> tones;
};

// The seed is fixed, so the list comes out the same on each call. That matters because Shape and
// Render each build it anew, and the fingerprint from one must describe the samples of the other.
Tones Bubbles() {
    Tones out;
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 1000 / 1000.0;
    };
    for (int i = 0; i < 7; ++i) {
        // next() gives 0 to 0.999, so bubbles start between 380 and 900 Hz, and each rises to 1.9
        // times its pitch.
        const double f = 380 + next() * 520;
        out.push_back(Tone{.at = i * 0.09 + next() * 0.04, .len = 0.05, .freq = f, .to = f * 1.9,
                           .amp = 0.5 + next() * 0.4, .attack = 0.004, .release = 0.03});
    }
    return out;
}

Tones Sparkle() {
    Tones out;
    const int notes[] = {88, 91, 93, 96, 100, 103, 105};
    // Notes start 0.055 s apart but ring on for 0.35 s after the gate, so they overlap. The last
    // starts at 0.33 s and ends at 0.73 s.
    for (int i = 0; i < 7; ++i)
        out.push_back(Tone{.at = i * 0.055, .len = 0.05, .freq = Midi(notes[i]), .wave = Wave::Bell,
                           .amp = 0.5, .attack = 0.002, .release = 0.35, .ring = 5});
    return out;
}

Tones Whoosh(double from, double to, double len) {
    return {Tone{.len = len, .freq = from, .to = to, .wave = Wave::Noise, .amp = 1,
                 .attack = len * 0.45, .release = len * 0.5},
            Tone{.len = len, .freq = from * 0.25, .to = to * 0.25, .amp = 0.08,
                 .attack = len * 0.45, .release = len * 0.5}};
}

// Lists the single-channel sounds. Fields left out of a tone keep the defaults of Tone, so an
// entry without a wave is a sine at amp 1.
const std::vector<Recipe>& Effects() {
    static const std::vector<Recipe> effects = {
        {"tap", [] { return Tones{
            {.len = 0.03, .freq = 1600, .to = 500, .attack = 0.001, .release = 0.03},
            {.len = 0.004, .freq = 5000, .wave = Wave::NoiseHigh, .amp = 0.3, .attack = 0.0005,
             .release = 0.01}}; }},
        {"fail1", [] { return Tones{
            {.len = 0.42, .freq = 330, .to = 110, .wave = Wave::Square, .amp = 0.6,
             .release = 0.08},
            {.len = 0.42, .freq = 334, .to = 111, .wave = Wave::Square, .amp = 0.4,
             .release = 0.08}}; }},
        {"fail2", [] { return Tones{
            {.len = 0.16, .freq = Midi(59), .wave = Wave::Square, .amp = 0.6, .release = 0.05},
            {.at = 0.22, .len = 0.34, .freq = Midi(54), .to = Midi(53), .wave = Wave::Square,
             .amp = 0.6, .release = 0.1, .vib = 0.3, .vibHz = 9}}; }},
        {"fail3", [] {
            return Phrase({{0, 1, 55}, {1, 1, 54}, {2, 1, 53}, {3, 3, 52}}, 320,
                          Tone{.wave = Wave::Square, .amp = 0.55, .attack = 0.02,
                               .decay = 0.1, .sustain = 0.7, .release = 0.12, .vib = 0.35,
                               .vibHz = 6}); }},
        {"true", [] {
            return Phrase({{0, 1, 84}, {0.5, 1, 88}, {1, 1, 91}, {1.5, 3, 96}}, 400,
                          Tone{.wave = Wave::Bell, .amp = 0.6, .attack = 0.002,
                               .release = 0.55, .ring = 3}); }},
        {"win1", [] { return Jingle({{0, .5, 72}, {.5, .5, 76}, {1, .5, 79}, {1.5, 1, 84},
                                     {2.5, .5, 79}, {3, 2, 84}, {3, 2, 76}}, 168); }},
        {"win2", [] { return Jingle({{0, .5, 77}, {.5, .5, 81}, {1, .5, 84}, {1.5, .5, 81},
                                     {2, .5, 84}, {2.5, 2, 89}, {2.5, 2, 81}}, 176); }},
        {"win3", [] { return Jingle({{0, .25, 74}, {.25, .25, 79}, {.5, .5, 83}, {1, .5, 86},
                                     {1.5, .25, 84}, {1.75, .25, 86}, {2, 2, 91},
                                     {2, 2, 83}}, 150); }},
        {"setting_open", [] { return Whoosh(300, 4200, 0.32); }},
        {"setting_close", [] { return Whoosh(4200, 300, 0.32); }},
        {"hint", [] { return Sparkle(); }},
        {"button", [] { return Tones{
            {.len = 0.04, .freq = 520, .to = 260, .attack = 0.002, .release = 0.06},
            {.len = 0.03, .freq = 1040, .to = 520, .wave = Wave::Triangle, .amp = 0.25,
             .attack = 0.002, .release = 0.04}}; }},
        {"level_win", [] {
            Tones t = Phrase({{0, .33, 67}, {.33, .33, 67}, {.67, .33, 67}, {1, 2.5, 72},
                              {1, 2.5, 76}, {1, 2.5, 79}}, 140,
                             Tone{.wave = Wave::Square, .amp = 0.4, .attack = 0.01,
                                  .decay = 0.2, .sustain = 0.6, .release = 0.25});
            Tones j = Jingle({{1, 2.5, 84}}, 140);
            t.insert(t.end(), j.begin(), j.end());
            return t; }},
        {"locked", [] { return Tones{  // a soft, low double knock
            {.len = 0.05, .freq = 210, .to = 170, .wave = Wave::Triangle, .amp = 0.45,
             .attack = 0.003, .release = 0.08},
            {.at = 0.1, .len = 0.05, .freq = 180, .to = 145, .wave = Wave::Triangle, .amp = 0.35,
             .attack = 0.003, .release = 0.1}}; }},
        {"water", [] { return Bubbles(); }},
        {"pop", [] { return Tones{
            {.len = 0.05, .freq = 280, .to = 900, .attack = 0.002, .release = 0.05}}; }},
        {"swoosh", [] { return Whoosh(800, 5200, 0.22); }},
        {"squeak", [] { return Tones{
            {.len = 0.12, .freq = 1100, .to = 1750, .amp = 0.7, .attack = 0.01,
             .release = 0.02, .vib = 0.4, .vibHz = 24},
            {.at = 0.13, .len = 0.1, .freq = 1750, .to = 1300, .amp = 0.7, .attack = 0.01,
             .release = 0.04, .vib = 0.4, .vibHz = 24}}; }},
        {"ding", [] { return Tones{
            {.len = 0.05, .freq = Midi(88), .wave = Wave::Bell, .attack = 0.002,
             .release = 1.2, .ring = 2.5}}; }},
    };
    return effects;
}

// The tone that ends last need not be last in the list, so all are compared. For "locked" the
// tones end at 0.13 and 0.25 s, giving 0.25.
double EndOf(const Tones& tones) {
    double end = 0;
    for (const Tone& t : tones) end = std::max(end, t.at + t.len + t.release);
    return end;
}

// Everything that decides a clip's samples, before any is made.
struct Plan {
    Tones tones;
    double seconds = 0;
    int channels = 1;
    bool wrap = false;
    double peak = 0, rms = 0;

    // Must round as the Canvas constructor does: Shape announces this count before rendering, and
    // ReadStored compares stored files with it.
    size_t Frames() const { return std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * kRate))); }
};

// Tracks are searched before effects. For an unknown name plan is left as it was.
bool PlanFor(const std::string& name, Plan& plan) {
    for (const Track& tr : Tracks()) {
        if (name != tr.name) continue;
        // The length is the bars alone, without the last release, because tails wrap to the start:
        // 4 bars at 96 bpm are 16 * 60 / 96 = 10 s. Adding the tail would leave a gap at each
        // loop.
        plan = {Music(tr), tr.bars * 4 * 60.0 / tr.bpm, 2, /*wrap=*/true, 0.6, 0.2};
        return true;
    }
    for (const Recipe& r : Effects()) {
        if (name != r.name) continue;
        Tones tones = r.tones();
        // The extra 0.01 s leaves a little silence after the last release, since this canvas cuts
        // off whatever passes its end.
        const double seconds = EndOf(tones) + 0.01;
        plan = {std::move(tones), seconds, 1, /*wrap=*/false, 0.85, 0.28};
        return true;
    }
    return false;
}

// FNV-1a over the bytes of the values that make the samples.
class Fingerprint {
public:
    template <class T>
    void Add(const T& v) {
        // Hashes the raw bytes of v, so T must have no padding, whose content is not fixed. Tone
        // has some after its wave field, which is why Shape feeds it in value by value.
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (size_t i = 0; i < sizeof(T); ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    uint64_t Value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

// Makes the samples at once, unlike the deferred clips of ClipLibrary. Shape and Render each plan
// the sound anew and agree because the recipes give the same tones each time.
std::shared_ptr<AudioClip> ClipSynth::MakeClip(const std::string& name) {
    std::vector<int16_t> samples;
    ClipShape shape;
    if (!Shape(name, shape) || !Render(name, samples)) return nullptr;
    return AudioClip::FromSamples(name, shape.channels, std::move(samples));
}

// Returns false and leaves samples alone for an unknown name.
bool ClipSynth::Render(const std::string& name, std::vector<int16_t>& samples) {
    Plan plan;
    if (!PlanFor(name, plan)) return false;
    Canvas canvas(plan.seconds, plan.channels, plan.wrap);
    canvas.Add(plan.tones);
    samples = canvas.Finish(plan.peak, plan.rms);
    return true;
}

// Builds the tone list but mixes nothing, so length and fingerprint are known at little cost
// before any sample exists.
bool ClipSynth::Shape(const std::string& name, ClipShape& shape) {
    Plan plan;
    if (!PlanFor(name, plan)) return false;
    shape.channels = plan.channels;
    shape.frames = plan.Frames();
    Fingerprint f;
    // A change in how Canvas renders leaves the planned values the same, so kVersion has to change
    // with it or stored clips of the old sound would still match.
    f.Add(kVersion);
    f.Add(plan.seconds);
    f.Add(plan.channels);
    f.Add(plan.wrap);
    f.Add(plan.peak);
    f.Add(plan.rms);
    // All 14 fields of Tone go in, the waveform as an int. A new field must be added here too, or
    // changing its value would not change the fingerprint and the old stored clip would be read.
    for (const Tone& t : plan.tones) {
        for (double v : {t.at, t.len, t.freq, t.to, t.amp, t.attack, t.decay, t.sustain, t.release,
                         t.ring, t.pan, t.vib, t.vibHz})
            f.Add(v);
        f.Add(static_cast<int>(t.wave));
    }
    shape.fingerprint = f.Value();
    return true;
}

// Effects come first and tracks after them; PreloadSoon puts the music in front in its own copy.
const std::vector<std::string>& ClipSynth::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Recipe& r : Effects()) out.push_back(r.name);
        for (const Track& t : Tracks()) out.push_back(t.name);
        return out;
    }();
    return names;
}

// An unknown name gives false, the same as an effect.
bool ClipSynth::IsMusic(const std::string& name) {
    for (const Track& t : Tracks())
        if (name == t.name) return true;
    return false;
}

}  // namespace fw
