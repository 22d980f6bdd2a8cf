-- Steaming rice: grey and hard at first, then plump glossy white; left too long it scorches brown.
return { shader = "Food/Blend", colors = { _Color2 = { 1.16, 1.17, 1.2, 1 } } }
