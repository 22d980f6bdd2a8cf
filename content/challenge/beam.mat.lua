-- The beams draw unlit and faint, adding their light to what stands behind them.
return { shader = "UI/Unlit", blend = "additive", doubleSided = true, colors = { _Color = { 1, .95, .7, .09 } } }
