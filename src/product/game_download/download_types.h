#pragma once
// The kinds the game's package downloads are named by.
#include <boost/describe.hpp>

namespace Tovaro::GameDownload {

/// Normal requests queue behind the running player download; priority ones replace it.
enum class DownLoadPriority { 普通下载 = 0, 优先下载 = 1 };
BOOST_DESCRIBE_ENUM(DownLoadPriority, 普通下载, 优先下载)

/// A package's slot in the sub-package records; both game packages use "新游戏".
enum class GameType { 小游戏合集 = 0, 日式餐厅 = 1, 预留二 = 2, 预留三 = 3, 新游戏 = 4, Max = 5 };
BOOST_DESCRIBE_ENUM(GameType, 小游戏合集, 日式餐厅, 预留二, 预留三, 新游戏, Max)

}  // namespace Tovaro::GameDownload
