/*
 * Turns speech evaluation calls into protocol requests under one module path and tracks the
 * service in three static flags: initialised, ready and evaluating. Initialize sets the first once
 * the init request is accepted, while readiness is reported separately through SetReady. Guarded
 * calls throw SpeechEvalNotReady until both hold. Start sends the parameters as JSON and records
 * whether an evaluation is running, which Stop and Cancel check before they send anything. Destroy
 * releases the service and lowers the flags, so that it can be initialised again.
 */
#include "product/speech/speech_eval.h"

#include "framework/core/json/kq_json.h"
#include "framework/core/log/ulog.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product::SpeechEvaluation {
namespace {

constexpr const char* kModule = "soundevaluation/";

std::string Path(const char* action) { return std::string(kModule) + action; }

// The int64_t parameter widens an int before the KQJsonObject constructor is chosen, so whole
// numbers all take the same overload.
Orn::KQJsonPtr Int(int64_t v) { return std::make_shared<Orn::KQJsonObject>(v); }
Orn::KQJsonPtr Float(float v) { return std::make_shared<Orn::KQJsonObject>(v); }
Orn::KQJsonPtr Bool(bool v) { return std::make_shared<Orn::KQJsonObject>(v); }
Orn::KQJsonPtr Text(const std::string& v) { return std::make_shared<Orn::KQJsonObject>(v); }

}  // namespace

// Initialisation is tested first, so the message tells a caller who never initialised from one who
// is still waiting for the phone to report ready.
void SpeechEval::CheckInit() {
  if (!_inited) throw SpeechEvalNotReady(kNotInitialised);
  if (!_isReady) throw SpeechEvalNotReady(kNotReady);
}

void SpeechEval::Initialize() {
  if (_inited) return;
  // A refused request leaves the flag down, so a later call tries again; after an accepted one,
  // further calls send nothing. Acceptance doesn't make the service ready.
  if (OpenProtocol::Invoke(Path("init"))) _inited = true;
}

void SpeechEval::Initialize(bool isLogEnable, bool isOutputLog, int logLevel, const std::string& userId,
                            bool isOpenVAD, int frontVADTime, int backVADTime, bool isOpenVolume,
                            bool isOpenRealTimeMode, int serverTimeout, int connectTimeout, int sampleRate,
                            int sampleBytes, int channel) {
  if (_inited) return;
  // The values follow the member order of SpeechInitArgs, not the parameter order: isLogEnable and
  // logLevel come before isOutputLog. Two swapped members of the same type would still compile, so
  // change both places together.
  SpeechInitArgs args{
      userId,       isLogEnable,        logLevel,      isOutputLog,    isOpenVAD,  frontVADTime, backVADTime,
      isOpenVolume, isOpenRealTimeMode, serverTimeout, connectTimeout, sampleRate, sampleBytes,  channel};
  ULog::Info(Orn::KQJson::Serialize(args));
  if (OpenProtocol::Invoke(Path("init"), args)) _inited = true;
}

bool SpeechEval::IsAvailable() {
  if (!_inited && !_isReady) return false;
  Orn::KQJsonPtr data;
  // A failed request, missing data and a JSON null all mean unavailable. A value that AsBool
  // rejects with KQJsonError is logged and means the same, so that error doesn't reach the caller.
  if (!OpenProtocol::Invoke(Path("isEnable"), &data) || !data || data->IsNull()) return false;
  try {
    return data->AsBool();
  } catch (const Orn::KQJsonError& e) {
    ULog::Exception(e);
    return false;
  }
}

bool SpeechEval::IsEvaluating() {
  CheckInit();
  return _isEvaluating;
}

void SpeechEval::RequestRecordPermission(std::function<void(bool)> onResult) {
  CheckInit();
  OpenProtocol::Invoke(Path("requestRecordAudioPermssion"));
  _recordPermissionAction = std::move(onResult);
}

void SpeechEval::OnRecordPermissionCallback(const std::string& data) {
  // The field is emptied before the action runs, so an answer is delivered at most once and the
  // action may store a new callback by asking again. Only the exact text "1" grants: "true" counts
  // as a refusal.
  if (auto action = std::exchange(_recordPermissionAction, nullptr)) action(data == "1");
}

void SpeechEval::Start(EvalType evalType, const std::string& refText, int rank, bool symbol, float precision,
                       float rateScale, int typeThreshold, bool phdet, bool feedback, bool syllable,
                       bool syldet, const std::string& phones, bool outputPhones, int enableCompareAudio,
                       const std::string& stdAudioUrl) {
  CheckInit();
  auto members = std::make_shared<Orn::KQJsonDict>();
  auto add = [&](const char* key, Orn::KQJsonPtr v) { members->emplace_back(key, std::move(v)); };
  add("coreType", Text(SpeechEvalUtil::GetCoreType(evalType)));
  add("refText", Text(refText));
  add("rank", Int(rank));
  // The switches travel as the numbers 1 and 0; outputPhones below is the exception and goes as a
  // JSON boolean.
  add("symbol", Int(symbol ? 1 : 0));
  add("precision", Float(precision));
  add("rateScale", Float(rateScale));
  add("typeThres", Int(typeThreshold));
  add("phdet", Int(phdet ? 1 : 0));
  add("feedback", Int(feedback ? 1 : 0));
  add("syllable", Int(syllable ? 1 : 0));
  add("syldet", Int(syldet ? 1 : 0));
  // Empty phones are left out of the request altogether, not sent as empty text.
  if (!phones.empty()) add("phones", Text(phones));
  add("outputPhones", Bool(outputPhones));
  // The comparison switch goes only together with an audio address: with enableCompareAudio = 1
  // and an empty stdAudioUrl, neither member is sent.
  if (!stdAudioUrl.empty()) {
    add("std_audio_url", Text(stdAudioUrl));
    add("enableCompareAudio", Int(enableCompareAudio));
  }
  _isEvaluating = OpenProtocol::Invoke(Path("start"), std::make_shared<Orn::KQJsonObject>(members));
}

void SpeechEval::Stop() {
  CheckInit();
  if (!_isEvaluating) return;
  OpenProtocol::Invoke(Path("stop"));
  // The flag falls whatever the request returns, so a second Stop, or a Cancel after it, sends
  // nothing.
  _isEvaluating = false;
}

void SpeechEval::Cancel() {
  CheckInit();
  if (!_isEvaluating) return;
  OpenProtocol::Invoke(Path("cancel"));
  _isEvaluating = false;
}

// There is no CheckInit here: before initialisation the phone is still asked, and a failed request
// gives empty text instead of SpeechEvalNotReady.
std::string SpeechEval::GetSoundPath() {
  Orn::KQJsonPtr data;
  if (!OpenProtocol::Invoke(Path("getSoundPath"), &data) || !data) return {};
  return data->AsText();
}

void SpeechEval::PlaybackSpeech(const std::function<void()>&) {
  CheckInit();
  // The end of the playback is the event onPlaybackComplete.
  OpenProtocol::Invoke(Path("playBack"));
}

void SpeechEval::StopPlaybackSpeech() {
  CheckInit();
  OpenProtocol::Invoke(Path("stopPlayBack"));
}

void SpeechEval::Destroy() {
  // Throws before anything is released if the service isn't ready, and the flags and events then
  // stay as they were.
  CheckInit();
  OpenProtocol::Invoke(Path("release"));
  _inited = false;
  _isReady = false;
  _isEvaluating = false;
  // Two loops are needed because the events without arguments and those carrying text are
  // different Signal types, whose pointers can't share one list.
  for (auto* event : {&onReady, &onBegin, &onStop, &onPlaybackComplete, &onFrontVADTimeout, &onBackVADTimeout,
                      &onRecourdTimeout})
    event->Clear();
  for (auto* event : {&onError, &onRealtimeEval, &onVolumeUpdate, &onResult, &onResultFileName})
    event->Clear();
}

// Purely local, unlike Destroy: it sends no request and has no guard, so it works in any state. It
// also drops a permission callback that is still waiting.
void SpeechEval::Reset() {
  _inited = _isReady = _isEvaluating = false;
  _recordPermissionAction = nullptr;
  for (auto* event : {&onReady, &onBegin, &onStop, &onPlaybackComplete, &onFrontVADTimeout, &onBackVADTimeout,
                      &onRecourdTimeout})
    event->Clear();
  for (auto* event : {&onError, &onRealtimeEval, &onVolumeUpdate, &onResult, &onResultFileName})
    event->Clear();
  onEnd.Clear();
}

std::string SpeechEvalUtil::GetCoreType(EvalType t) {
  switch (t) {
    case EvalType::EnglishWord:
      return "ew";
    case EvalType::ChineseWord:
      return "cw";
    case EvalType::EnglishSentence:
      return "es";
    case EvalType::ChineseSentence:
      return "cs";
  }
  // Reached only by a value outside the four members, such as one cast from a number.
  throw std::invalid_argument("wtf?");
}

// The inverse of GetCoreType. The match is exact, so "EW" raises the exception as well.
EvalType SpeechEvalUtil::GetEvalType(const std::string& coreType) {
  if (coreType == "ew") return EvalType::EnglishWord;
  if (coreType == "cw") return EvalType::ChineseWord;
  if (coreType == "es") return EvalType::EnglishSentence;
  if (coreType == "cs") return EvalType::ChineseSentence;
  throw std::invalid_argument("wtf?");
}

void SpeechEvalUtil::NativeCallback(const std::string& callbackMethod,
                                    const std::optional<std::string>& data) {
  // The one callback field: the microphone permission's answer.
  if (callbackMethod != "_recordPermissionAction") return;
  // Absent data counts as a refusal, but still uses up the waiting callback.
  if (auto action = std::exchange(SpeechEval::_recordPermissionAction, nullptr))
    action(data.has_value() && *data == "1");
}

}  // namespace Tovaro::Product::SpeechEvaluation
