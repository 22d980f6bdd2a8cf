-- The sauce coat: the sauce's picture, shown where the brush has painted the coat's mask.
return { blend = "alpha", textures = { _MainTex = "food/japanese/teriyaki" } }
