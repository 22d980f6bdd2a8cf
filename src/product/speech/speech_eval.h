#pragma once
// The phone's speech evaluation: a child reads a word or sentence aloud, the phone records and scores it
// against a reference text, and the results come back as events. Requests travel as protocol requests
// of the module "soundevaluation"; the callback receiver fires the events by name.
#include <boost/describe.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/signal.h"

namespace Tovaro::Product::SpeechEvaluation {

enum class EvalType { EnglishWord, ChineseWord, EnglishSentence, ChineseSentence };
BOOST_DESCRIBE_ENUM(EvalType, EnglishWord, ChineseWord, EnglishSentence, ChineseSentence)

/// What a guarded operation raises before the service is ready.
class SpeechEvalNotReady : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct SpeechInitArgs {
  std::string userId;
  bool logEnable = false;
  int logLevel = 0;
  bool isOutputLog = false;
  bool isOpenVad = false;
  int frontVadTime = 0;
  int backVadTime = 0;
  bool isOpenVolume = false;
  bool isOpenRealTimeMode = false;
  int serverTimeout = 0;
  int connectTimeout = 0;
  int sampleRate = 0;
  int sampleBytes = 0;
  int channel = 0;
};
BOOST_DESCRIBE_STRUCT(SpeechInitArgs, (),
                      (userId, logEnable, logLevel, isOutputLog, isOpenVad, frontVadTime, backVadTime,
                       isOpenVolume, isOpenRealTimeMode, serverTimeout, connectTimeout, sampleRate,
                       sampleBytes, channel))

class SpeechEval {
 public:
  static constexpr const char* kNotInitialised = "必须先初始化SpeechEval!";
  static constexpr const char* kNotReady = "SpeechEval尚未初始化成功!";

  // Events, each fired by the phone's message of the same meaning.
  static inline clay::Signal<> onReady, onBegin, onStop, onPlaybackComplete, onFrontVADTimeout,
      onBackVADTimeout, onRecourdTimeout;
  static inline clay::Signal<const std::string&> onError, onRealtimeEval, onVolumeUpdate, onResult,
      onResultFileName;
  static inline clay::Signal<int, const std::string&> onEnd;

  static void Initialize();
  static void Initialize(bool isLogEnable, bool isOutputLog, int logLevel, const std::string& userId,
                         bool isOpenVAD, int frontVADTime, int backVADTime, bool isOpenVolume,
                         bool isOpenRealTimeMode, int serverTimeout, int connectTimeout, int sampleRate,
                         int sampleBytes, int channel);
  static bool IsReady() { return _isReady; }
  static bool IsAvailable();
  static bool IsEvaluating();
  static void RequestRecordPermission(std::function<void(bool)> onResult);
  static void OnRecordPermissionCallback(const std::string& data);
  /// Evaluating follows the request's result: a refused start is no evaluation.
  static void Start(EvalType evalType, const std::string& refText, int rank, bool symbol, float precision,
                    float rateScale, int typeThreshold, bool phdet, bool feedback, bool syllable, bool syldet,
                    const std::string& phones, bool outputPhones, int enableCompareAudio,
                    const std::string& stdAudioUrl);
  static void Stop();
  static void Cancel();
  static std::string GetSoundPath();
  static void PlaybackSpeech(const std::function<void()>& onComplete);
  static void StopPlaybackSpeech();
  static void Destroy();

  // What the callback receiver sets as the phone reports.
  static void SetReady(bool ready) { _isReady = ready; }
  static void SetEvaluating(bool evaluating) { _isEvaluating = evaluating; }
  static void FireEnd(int code, const std::string& message) { onEnd.Emit(code, message); }
  static void Reset();

 private:
  friend struct SpeechEvalUtil;
  static void CheckInit();
  static inline bool _inited = false;
  static inline bool _isReady = false;
  static inline bool _isEvaluating = false;
  static inline std::function<void(bool)> _recordPermissionAction;
};

struct SpeechEvalUtil {
  /// "ew", "cw", "es", "cs"; anything else raises std::invalid_argument.
  static std::string GetCoreType(EvalType t);
  static EvalType GetEvalType(const std::string& coreType);
  /// Calls the named callback field of SpeechEval with the text; an unknown name does nothing.
  static void NativeCallback(const std::string& callbackMethod, const std::optional<std::string>& data);
};

}  // namespace Tovaro::Product::SpeechEvaluation
