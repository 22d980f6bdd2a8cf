-- The cheeks: a see-through picture over the skin.
return { blend = "alpha", textures = { _MainTex = "角色/女/腮红/腮红01" } }
