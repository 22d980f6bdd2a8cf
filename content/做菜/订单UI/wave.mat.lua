-- The slip's countdown: liquid that drains from the right, its front rippling while the clock runs. Each
-- slip draws with its own copy, whose "_FillAmount" falls from 1.05 to -0.1 and whose "_WaveSpeed" is 80
-- while its countdown runs and 0 when it stops.
return { shader = "UI/Wave", floats = { _FillAmount = 1.05, _WaveSpeed = 0, _Aspect = 6.5 } }
