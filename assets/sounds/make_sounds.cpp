// Synthesises the game's eleven sound effects as 16-bit PCM WAV files.
//
//   make_sounds OUTPUT_FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Samples per second, used both for synthesis and in the WAV header; the two must agree or the
// pitch shifts.
constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;
using Samples = std::vector<double>;

// Adds `voice(t)` from `start` seconds on, for `length` seconds.
void Mix(Samples& out, double start, double length, const std::function<double(double)>& voice)
{
    // Fractions of a sample are cut off: a start of 0.07 s is sample 1543. The voice is called
    // once per sample in rising order, with t counted from its own start; the noise filters below
    // rely on that order.
    const auto from = static_cast<std::size_t>(start * Rate);
    const auto count = static_cast<std::size_t>(length * Rate);
    // Grows with silence and never shrinks, so overlapping voices add up.
    if (out.size() < from + count) out.resize(from + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) out[from + i] += voice(static_cast<double>(i) / Rate);
}

// Rises in a straight line over `attack` seconds while decaying throughout; after `decay` seconds
// about 37 % is left. `attack` must be above zero, or t = 0 would divide zero by zero.
double Envelope(double t, double attack, double decay) { return std::min(1.0, t / attack) * std::exp(-t / decay); }

// A tone with a few harmonics: `bright` weights the upper ones.
double Tone(double t, double frequency, double bright)
{
    return std::sin(2 * Pi * frequency * t) + bright * 0.5 * std::sin(4 * Pi * frequency * t) +
           bright * 0.25 * std::sin(6 * Pi * frequency * t);
}

// The seed is fixed, so each instance delivers the same sequence and repeated runs give the same
// noise.
class Noise {
public:
    double operator()() { return dist_(engine_); }

private:
    std::mt19937 engine_{12345};
    std::uniform_real_distribution<double> dist_{-1.0, 1.0};
};

Samples Explosion()
{
    Samples out;
    Noise noise;
    // Filter memory, captured by reference so it lasts from one sample to the next. Each step
    // moves 6 % or 1 % of the way to the new noise value; the smaller step leaves a weaker signal,
    // balanced by the factor 3.0.
    double low = 0, rumble = 0;
    Mix(out, 0, 1.2, [&](double t) {
        low += 0.06 * (noise() - low);        // low-passed noise
        rumble += 0.01 * (noise() - rumble);  // deeper still
        return (0.9 * low + 3.0 * rumble) * Envelope(t, 0.005, 0.35) + 0.4 * std::sin(2 * Pi * 55 * t) * Envelope(t, 0.01, 0.2);
    });
    return out;
}

Samples HiHat()
{
    Samples out;
    Noise noise;
    double previous = 0;
    Mix(out, 0, 0.12, [&](double t) {
        const double n = noise();
        // The difference of neighbouring samples cancels slow movement: a steady input gives 0, a
        // jump from -1 to 1 gives 2.
        const double high = n - previous;  // high-passed noise
        previous = n;
        return 0.6 * high * Envelope(t, 0.001, 0.025);
    });
    return out;
}

Samples CashRegister()
{
    Samples out;
    Noise noise;
    Mix(out, 0, 0.08, [&](double t) { return 0.5 * noise() * Envelope(t, 0.001, 0.02); });  // the drawer's click
    // The second stroke starts while the first still rings, and Mix adds them.
    for (const double start : {0.07, 0.16})
        Mix(out, start, 0.9, [](double t) {
            return 0.35 * (std::sin(2 * Pi * 2093 * t) + 0.6 * std::sin(2 * Pi * 2637 * t) + 0.3 * std::sin(2 * Pi * 4186 * t)) *
                   Envelope(t, 0.002, 0.25);
        });
    return out;
}

Samples Stone()
{
    Samples out;
    Noise noise;
    Mix(out, 0, 0.25, [&](double t) {
        // The pitch is the derivative of the phase, 180 - 600 t: it drops from 180 Hz to 30 Hz at
        // the end of the 0.25 s. A longer sound would pass through zero and rise again.
        return 0.8 * std::sin(2 * Pi * (180 - 300 * t) * t) * Envelope(t, 0.002, 0.05) + 0.2 * noise() * Envelope(t, 0.001, 0.01);
    });
    return out;
}

// Notes start every `step` seconds but sound for `hold`, so they overlap. With a decay of hold /
// 3, about 5 % is left when a note is cut off.
Samples Melody(const std::vector<double>& notes, double step, double hold, double bright)
{
    Samples out;
    for (std::size_t i = 0; i < notes.size(); ++i)
        Mix(out, static_cast<double>(i) * step, hold,
            [&, f = notes[i]](double t) { return 0.3 * Tone(t, f, bright) * Envelope(t, 0.01, hold / 3); });
    return out;
}

Samples NextLevel() { return Melody({523.25, 659.25, 783.99, 1046.5}, 0.11, 0.5, 0.6); }

Samples End() { return Melody({392.0, 329.63, 261.63, 196.0}, 0.22, 0.7, 0.3); }

Samples Laughter()
{
    Samples out;
    for (int i = 0; i < 5; ++i) {
        // Falls from 240 to 168 Hz over the five bursts.
        const double pitch = 240 - 18 * i;
        Mix(out, i * 0.17, 0.13, [pitch](double t) {
            // Multiplying by the pitch splits 700 Hz into 700 plus and minus the pitch, 460 and
            // 940 Hz for the first burst, which colours the tone like a vowel.
            const double vowel = std::sin(2 * Pi * pitch * t) + 0.6 * std::sin(2 * Pi * 700 * t) * std::sin(2 * Pi * pitch * t) +
                                 0.3 * std::sin(2 * Pi * 1200 * t) * std::sin(2 * Pi * pitch * t);
            // Half a sine wave over the burst, zero at both ends, so no burst clicks.
            return 0.3 * vowel * std::sin(Pi * t / 0.13);
        });
    }
    return out;
}

Samples Fanfare()
{
    Samples out;
    const std::vector<std::pair<double, double>> notes = {{392.0, 0.14}, {392.0, 0.14}, {392.0, 0.14}, {523.25, 0.7}};
    double at = 0;
    for (const auto& [f, length] : notes) {
        // The extra 0.1 s holds the release; the next note starts after 0.03 s, so it overlaps the
        // fading one.
        Mix(out, at, length + 0.1, [f, length](double t) {
            // Only the long last note gets the added fifth.
            const double brass = Tone(t, f, 1.0) + 0.5 * Tone(t, f * 1.5, 0.6) * (length > 0.5 ? 1 : 0);
            return 0.2 * brass * std::min(1.0, t / 0.02) * (t < length ? 1.0 : std::exp(-(t - length) / 0.03));
        });
        at += length + 0.03;
    }
    return out;
}

Samples Beeps(int count, double frequency, double length, double gap)
{
    Samples out;
    for (int i = 0; i < count; ++i)
        Mix(out, i * (length + gap), length, [frequency, length](double t) {
            // Ramps of 5 ms in and 10 ms out prevent clicks at the edges.
            return 0.35 * Tone(t, frequency, 0.4) * std::min(1.0, t / 0.005) * std::min(1.0, (length - t) / 0.01);
        });
    return out;
}

Samples ClosingSignal()
{
    Samples out;
    Mix(out, 0, 1.6, [](double t) {
        return 0.3 * (std::sin(2 * Pi * 440 * t) + 0.5 * std::sin(2 * Pi * 880 * 1.003 * t) + 0.35 * std::sin(2 * Pi * 1318 * t)) *
               Envelope(t, 0.005, 0.5);
    });
    return out;
}

bool WriteWav(const std::string& path, const Samples& samples)
{
    // Scales the loudest sample to 0.8, so the factors in the voices set only the balance within
    // one sound. Silence keeps a gain of 1 instead of dividing by zero.
    double peak = 0;
    for (const double s : samples) peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? 0.8 / peak : 1.0;
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Fades the last 5 ms, about 110 samples, since many sounds are cut while still ringing.
        const double fadeOut = std::min(1.0, static_cast<double>(samples.size() - i) / (0.005 * Rate));
        // At most 0.8 * 32767, about 26214, so the cast cannot overflow.
        pcm[i] = static_cast<std::int16_t>(std::lround(samples[i] * gain * fadeOut * 32767));
    }
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes in the machine's own order; WAV is little-endian, so the tool relies on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: 4 bytes "WAVE", 24 for the format chunk, 8 for the data
    // header, then the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(Rate);
    // Bytes per second, followed by bytes per frame and bits per sample; all three follow from
    // 16-bit mono.
    u32(Rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    // The folder must exist already, as ofstream creates none.
    const std::string folder = argv[1];
    const std::vector<std::pair<const char*, Samples>> sounds = {
        {"big_explosion.wav", Explosion()},   {"hihatcl.wav", HiHat()},       {"kasseklingelt.wav", CashRegister()},
        {"stein.wav", Stone()},               {"nextlevel.wav", NextLevel()}, {"ende.wav", End()},
        {"lachen.wav", Laughter()},           {"highscore.wav", Fanfare()},   {"warnung1.wav", Beeps(2, 880, 0.12, 0.08)},
        {"warnung2.wav", Beeps(3, 1175, 0.1, 0.05)}, {"schlusssignal.wav", ClosingSignal()},
    };
    for (const auto& [name, samples] : sounds)
        if (!WriteWav(folder + "/" + name, samples)) {
            std::fprintf(stderr, "make_sounds: cannot write %s/%s\n", folder.c_str(), name);
            return 1;
        }
    return 0;
}
