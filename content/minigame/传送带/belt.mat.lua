-- Conveyor cut's belt on the clay look; the belt scrolls its texture along itself.
return { textures = { _MainTex = "minigame/传送带/belt" } }
