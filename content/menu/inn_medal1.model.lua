-- The inn's medal of star 1: a cherry blossom on it.
return require "menu.medal" (0xd9904a, 0xf0483e, "blossom")
