-- Warm lamp light, added over the night street.
return { shader = "UI/Unlit", blend = "additive", colors = { _Color = { 1, .78, .42, .55 } }, textures = { _MainTex = "outside/glow" } }
