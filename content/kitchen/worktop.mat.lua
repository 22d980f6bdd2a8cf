-- The worktop: its colours under the terrazzo flecks.
return { textures = { _MainTex = "kitchen/speckle" } }
