-- The cedar boards of the inn's dado, under the wood's grain.
return { textures = { _MainTex = "kitchen/inn/grain" } }
