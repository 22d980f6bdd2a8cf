-- The plate belt's band on the clay look; its texture's offset scrolls as the plates move.
return { textures = { _MainTex = "minigame/日式料理/belt" }, vectors = { _MainTex_ST = { 1, 1, 0, 0 } } }
