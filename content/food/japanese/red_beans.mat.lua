-- Red beans in the pot: hard and dull at first, soft and glossy dark red once simmered.
return { shader = "Food/Blend", colors = { _Color2 = { .78, .5, .52, 1 } } }
