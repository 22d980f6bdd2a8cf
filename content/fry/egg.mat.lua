-- The egg on the plate: each face crisps a light gold from the plate in (the white stays white and the
-- yolk yellow), and scorches in the red.
return { shader = "Food/Sides", colors = { _Color2 = { 1, .92, .8, 1 } } }
