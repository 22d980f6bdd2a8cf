-- The garden through the inn's window at dusk.
return { textures = { _MainTex = "inn/window/evening" } }
