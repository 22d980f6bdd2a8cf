-- The garden through the inn's window.
return { textures = { _MainTex = "inn/window/view" } }
