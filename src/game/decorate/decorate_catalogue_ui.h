#pragma once
// The decoration editor's catalogue: the row of four tabs (floor, wallpaper, table sets, ornaments), each
// opening a sideways-scrolling list of cards. Its parts have a header each.
#include "game/decorate/decorate_cards.h"
#include "game/decorate/decorate_lists.h"
#include "game/decorate/decorate_tabs.h"
