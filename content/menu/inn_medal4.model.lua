-- The inn's medal of star 4: a cherry blossom on it.
return require "menu.medal" (0xf06080, 0x2e4a8a, "blossom")
