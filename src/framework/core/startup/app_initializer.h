#pragma once
// Brings the application up once per process. The start-up scene calls AppInitializer::Initialize when it
// wakes: every initializer class in the type registry runs once, in declared execution order, with its
// time logged; then the asynchronous initializers are polled once a frame until all are done, and only
// then is the application Initialized.
//
// An initializer is a registered class with a parameterless constructor:
//   clay::Register<ThreadHelperInitializer>(m, "Tovaro.Orn.ThreadHelperInitializer")
//       .Interface<IAppInitializer>()
//       .Attribute(kOrnExecutionOrderAttribute, -990);
#include <memory>
#include <utility>
#include <vector>

#include "engine/reflect/type_info.h"

namespace Tovaro::Orn {

class IAppInitializer {
 public:
  virtual ~IAppInitializer() = default;
  virtual void Initialize() = 0;
};

/// Start-up work that takes longer than one call; polled once a frame through Done.
class IAppAsyncInitializer {
 public:
  virtual ~IAppAsyncInitializer() = default;
  virtual bool Done() const = 0;
  /// Starts the work and returns.
  virtual void Initialize() = 0;
};

class AppInitializer {
 public:
  enum class State { NotInitialized = 0, Initalizing = 1, Initialized = 2 };

  /// Runs the start-up once; every later call returns at once, also while the first is under way.
  static void Initialize();
  static State CurrentState();
  static bool Initialized() { return CurrentState() == State::Initialized; }
  /// Asynchronous initializers not yet done, in execution order.
  static size_t RunningAsyncInitializers();

  /// Back to NotInitialized (tests and the driver between runs).
  static void Reset();

 private:
  friend struct AsyncPass;
  using Running = std::vector<std::pair<const clay::TypeInfo*, std::shared_ptr<IAppAsyncInitializer>>>;
  static void StartAsyncInitializing();
  static void WarnAyncTime(const std::string& name, int time);
};

}  // namespace Tovaro::Orn
