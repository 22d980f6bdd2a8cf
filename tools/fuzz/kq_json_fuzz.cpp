// Feeds arbitrary text to the framework's JSON reader: it must answer with a tree, no value or a
// KQJsonError, never crash, hang or exhaust the stack. A tree read must also write, read back and write
// again to the same text, and bind to a record without failing outside the binding's own reports.
#include <cstdlib>
#include <map>
#include <string_view>

#include "engine/base/log.h"
#include "framework/core/json/kq_json.h"

namespace {

struct Reply {
  int Status = 0;
  std::string Message;
  std::vector<double> Data;
  std::map<std::string, bool> Flags;
  std::shared_ptr<Reply> Next;
};
BOOST_DESCRIBE_STRUCT(Reply, (), (Status, Message, Data, Flags, Next))

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The reader logs its one error; a million runs need no terminal output.
  clay::SetTerminalLog(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Tovaro::Orn;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  KQJsonPtr tree;
  try {
    tree = KQJson::Deserialize(text);
  } catch (const KQJsonError&) {
    return 0;
  }
  if (!tree) return 0;
  std::string written = KQJson::Serialize(tree);
  KQJsonPtr again = KQJson::Deserialize(written);
  if (!again || KQJson::Serialize(again) != written) std::abort();
  (void)tree->To<Reply>();
  (void)tree->Unwrap().ToJson();
  return 0;
}
