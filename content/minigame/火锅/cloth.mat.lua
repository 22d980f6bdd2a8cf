-- Hotpot's table cloth on the clay look.
return { textures = { _MainTex = "minigame/火锅/cloth" } }
