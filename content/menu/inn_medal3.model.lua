-- The inn's medal of star 3: a cherry blossom on it.
return require "menu.medal" (0xffc94a, 0xf0483e, "blossom")
