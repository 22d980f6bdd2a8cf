-- The inn's medal of star 2: a cherry blossom on it.
return require "menu.medal" (0xc8d0dc, 0x2e4a8a, "blossom")
