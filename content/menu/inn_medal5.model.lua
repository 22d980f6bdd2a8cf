-- The inn's medal of star 5: a cherry blossom on it.
return require "menu.medal" (0x7fd8f0, 0xf0483e, "blossom")
