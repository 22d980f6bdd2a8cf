-- The inn's worktop: its hinoki and cedar under the grain.
return { textures = { _MainTex = "kitchen/inn/grain" } }
