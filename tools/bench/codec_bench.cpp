// What one save of the player's progress costs (every change rewrites it), and how fast bundles unpack
// and digest.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/preferences.h"
#include "engine/codec/base64.h"
#include "engine/codec/lzma.h"
#include "engine/codec/md5.h"
#include "engine/codec/nrbf.h"

namespace {

/// A save of typical size: forty plain values and eight records stored as JSON text.
clay::NrbfDictionaryPtr TypicalSave() {
  auto save = std::make_shared<clay::NrbfDictionary>();
  for (int i = 0; i < 20; ++i) save->Set("counter" + std::to_string(i), int32_t(i * 37));
  for (int i = 0; i < 10; ++i) save->Set("flag" + std::to_string(i), i % 2 == 0);
  for (int i = 0; i < 10; ++i)
    save->Set("scene" + std::to_string(i), "Restaurant_Western_" + std::to_string(i));
  // These values are JSON kept as plain strings, so the encoder sees eight longer texts and no
  // nested objects.
  for (int i = 0; i < 8; ++i)
    save->Set(
        "record" + std::to_string(i),
        std::string(R"({"Hat":3,"Face":2,"Unlocked":[1,2,3,4,5,6,7,8],"Stars":[3,3,2,1,0,0],"Name":"Ann"})"));
  return save;
}

// Makes the same bytes on every call, since the generator starts from a fixed state; timings of
// different runs therefore work on equal data. About a quarter of the bytes are noise and the rest
// follow a repeating phrase, which gives the packer both matches and literals.
clay::Bytes BundleLike(size_t size) {
  clay::Bytes out(size);
  uint32_t state = 7;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1664525u + 1013904223u;
    // The top three bits choose: 0 or 1 of the eight values takes a noise byte, the others a
    // letter of the 19-character phrase by position. The first state is 7 * 1664525 + 1013904223 =
    // 1025555898, whose top bits are 1, so byte 0 is noise, 32.
    out[i] = (state >> 29) < 2 ? uint8_t(state >> 16) : uint8_t("vertex index normal"[i % 19]);
  }
  return out;
}

void NrbfWriteAndBase64(benchmark::State& state) {
  auto save = TypicalSave();
  // The save is built once outside the loop; DoNotOptimize keeps the compiler from dropping a
  // result that nothing reads.
  for (auto _ : state) benchmark::DoNotOptimize(clay::Base64Encode(clay::NrbfWrite(save)));
}
BENCHMARK(NrbfWriteAndBase64);

void NrbfReadFromBase64(benchmark::State& state) {
  std::string text = clay::Base64Encode(clay::NrbfWrite(TypicalSave()));
  for (auto _ : state) benchmark::DoNotOptimize(clay::NrbfRead(clay::Base64Decode(text)));
  // Counts the Base64 text going in, which is longer than the binary data it decodes to.
  state.SetBytesProcessed(int64_t(state.iterations() * text.size()));
}
BENCHMARK(NrbfReadFromBase64);

/// One whole save as the game makes it on every change, sync to disk included.
void PreferencesSaveOfTheProgress(benchmark::State& state) {
  // The process id keeps two runs at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("pantrovia_bench_prefs_" + std::to_string(::getpid()));
  clay::Preferences prefs(dir);
  std::string text = clay::Base64Encode(clay::NrbfWrite(TypicalSave()));
  for (auto _ : state) {
    // Setting the string is timed together with the save; making the text is not, as it was
    // encoded before the loop.
    prefs.SetString("PantroviaStorageData", text);
    benchmark::DoNotOptimize(prefs.Save());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(PreferencesSaveOfTheProgress)->Unit(benchmark::kMicrosecond);

void LzmaUnpack(benchmark::State& state) {
  clay::Bytes packed = clay::LzmaCompress(BundleLike(4 << 20));
  for (auto _ : state) benchmark::DoNotOptimize(clay::LzmaDecompress(packed));
  // The rate is of unpacked bytes, 4 << 20 = 4194304 an iteration, not of the smaller packed
  // input.
  state.SetBytesProcessed(int64_t(state.iterations()) * (4 << 20));
}
BENCHMARK(LzmaUnpack)->Unit(benchmark::kMillisecond);

void LzmaPackDefault(benchmark::State& state) {
  clay::Bytes data = BundleLike(4 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(clay::LzmaCompress(data));
  // Counts the input's size, so the packing rate compares directly with the unpacking rate above.
  state.SetBytesProcessed(int64_t(state.iterations()) * (4 << 20));
}
BENCHMARK(LzmaPackDefault)->Unit(benchmark::kMillisecond);

void Md5OfABundle(benchmark::State& state) {
  clay::Bytes data = BundleLike(4 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(clay::Md5Hex(data));
  state.SetBytesProcessed(int64_t(state.iterations()) * (4 << 20));
}
BENCHMARK(Md5OfABundle)->Unit(benchmark::kMillisecond);

}  // namespace
