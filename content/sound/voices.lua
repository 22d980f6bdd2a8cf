-- Who speaks, and every voice line the game plays: { key, speaker, words }.
-- Lines are for children of four to eight who cannot read: short, warm, and saying what to do.
local speakers = {
  -- The girl chef: the soft HTS voice, spoken slowly, then lifted to a child's height.
  girl = { engine = "festival", stretch = 1.25, pitch = 1.35 },
  -- The boy chef: a light male voice, pitched high, spoken slowly, then lifted.
  boy = { engine = "flite", voice = "kal16", f0 = 205, f0_spread = 35, stretch = 1.15, pitch = 1.25 },
  -- The Western waiter: a grown man, cheerful and steady.
  waiter_west = { engine = "flite", voice = "rms", f0 = 118, f0_spread = 22, stretch = 0.95, pitch = 1.05 },
  -- The Japanese waiter: a calm, polite woman.
  waiter_japan = { engine = "flite", voice = "slt", f0 = 190, f0_spread = 18, stretch = 1.05, pitch = 1.08 },
  -- The rival chef of the cooking challenge: a playful grown-up.
  rival = { engine = "flite", voice = "awb", f0 = 125, f0_spread = 35, stretch = 0.95, pitch = 1.1 },
  -- The mini-game host: bright and quick.
  host = { engine = "festival", stretch = 1.1, pitch = 1.1 },
  -- Guests of the restaurant, four men and four women; rival chefs borrow their voices too.
  man1 = { engine = "flite", voice = "rms", f0 = 98, f0_spread = 18, stretch = 1.0, pitch = 0.96 },
  man2 = { engine = "flite", voice = "awb", f0 = 112, f0_spread = 25, stretch = 1.0, pitch = 0.98 },
  man3 = { engine = "flite", voice = "kal16", f0 = 92, f0_spread = 15, stretch = 1.1, pitch = 0.9 },
  man4 = { engine = "flite", voice = "rms", f0 = 140, f0_spread = 35, stretch = 0.92, pitch = 1.15 },
  woman1 = { engine = "festival", pitch = 1.0 },
  woman2 = { engine = "flite", voice = "slt", f0 = 225, f0_spread = 30, stretch = 1.0, pitch = 1.04 },
  woman3 = { engine = "festival", pitch = 0.9 },
  woman4 = { engine = "flite", voice = "slt", f0 = 260, f0_spread = 40, stretch = 0.95, pitch = 1.2 },
  -- The hired cleaner.
  cleaner = { engine = "flite", voice = "kal16", f0 = 105, f0_spread = 20, stretch = 1.0, pitch = 1.0 },
}

local lines = {}
local function say(key, who, words) lines[#lines + 1] = { key, who, words } end
-- Most chef lines exist twice, once for each chef, with the same words.
local function chef(boyKey, girlKey, words)
  say(boyKey, "boy", words)
  say(girlKey, "girl", words)
end

-- Shop and kitchen help.
chef("v01001", "v01019", "Oops! We need more coins.")
chef("v01002", "v01020", "This dish is locked. Let's cook more to open it!")
chef("v01003", "v01021", "Let's buy something new!")
chef("v01004", "v01022", "Drag the new cooker into the kitchen!")
chef("v01004_1", "v01022_1", "A new cooker! Tap it to buy it!")
chef("v01005", "v01023", "Wow, it looks great!")
chef("v01006", "v01024", "Time for a little rest!")
chef("v01007", "v01025", "Let's rest, then cook again!")
chef("v01008", "v01026", "Let's use the oven!")
chef("v01009", "v01027", "Let's boil it in the pot!")
chef("v01010", "v01028", "Let's fry it!")
chef("v01011", "v01029", "Let's cook on the hot plate!")
chef("v01012", "v01030", "Yummy! Let's cook!")
chef("v01013", "v01031", "Here comes a new order!")
chef("v01014", "v01032", "Let's make it!")
chef("v01015", "v01033", "Careful, it's hot!")
chef("v01016", "v01034", "Well done!")
chef("v01017", "v01035", "Let's keep going!")
chef("v01018", "v01036", "Wait! This cooker is busy.")
say("v01037", "boy", "Let's make our restaurant pretty!")
say("v01038", "girl", "Let's make our restaurant pretty!")
say("v01039", "boy", "Let's cut it on the board!")
say("v01040", "girl", "Let's cut it on the board!")

-- Tutorial hints, repeated until the child acts.
chef("v01041", "v01062", "Tap a dish to pick it!")
chef("v01042", "v01063", "Tap another dish!")
chef("v01043", "v01064", "Tap the green button!")
chef("v01044", "v01065", "Look, here is the menu!")
chef("v01045", "v01066", "Tap the table!")
chef("v01046", "v01067", "Tap the cooker!")
chef("v01047", "v01068", "Stop in the green!")
chef("v01048", "v01069", "Wait for the green, then tap!")
chef("v01049", "v01070", "Now take it off!")
chef("v01050", "v01071", "Tap when it's in the green!")
chef("v01051", "v01072", "Draw circles to stir!")
chef("v01052", "v01073", "Keep stirring!")
chef("v01053", "v01074", "Serve the food first!")
chef("v01054_1", "v01075_1", "Swipe down to chop!")
chef("v01054_2", "v01075_2", "Chop again!")
chef("v01054_3", "v01075_3", "Chop, chop!")
chef("v01054_4", "v01075_4", "Almost done!")
chef("v01054_5", "v01075_5", "Great chopping!")
chef("v01055", "v01076", "Tap the next step!")
chef("v01056_1", "v01077_1", "Let's fry on the hot plate!")
chef("v01056_2", "v01077_2", "Watch the colour. Green is just right!")
chef("v01057", "v01078", "Swipe up to flip it!")
chef("v01058", "v01079", "Flip the other side too!")
chef("v01059", "v01080", "Five things to clean. Let's go!")
chef("v01060", "v01081", "Fire! Tap the fire helper!")
chef("v01061", "v01082", "Tap the other step!")
chef("v01095", "v01096", "Press and hold the oven button!")

-- A new restaurant.
chef("v02001", "v02004", "Look! A new place to build!")
chef("v02002", "v02005", "Let's get the building things!")
chef("v02003", "v02006", "Hooray! The Japanese restaurant is open!")

-- The restaurant day and its settlement.
chef("v03001", "v03027", "Good morning! Let's cook!")
chef("v03002", "v03028", "Here come the guests!")
chef("v03003", "v03029", "Let's open the restaurant!")
chef("v03003_1", "v03029_1", "Welcome! The restaurant is open!")
chef("v03004", "v03030", "Let's open the Japanese restaurant!")
chef("v03004_1", "v03030_1", "Welcome! Irasshaimase!")
chef("v03005", "v03031", "Nice! It looks pretty.")
chef("v03006", "v03032", "Wow! So beautiful!")
chef("v03007", "v03033", "The day is done. Let's see!")
chef("v03008", "v03034", "We did so well today!")
chef("v03009", "v03035", "Time's up! Good try!")
chef("v03010", "v03036", "See you tomorrow!")
chef("v03010_1", "v03036_1", "Let's try again tomorrow!")
chef("v03011", "v03037", "Yay! One star!")
chef("v03012", "v03038", "Yay! Two stars!")
chef("v03013", "v03039", "Hooray! Three stars!")
chef("v03014", "v03040", "Wow! Four stars!")
chef("v03015", "v03041", "Amazing! Five stars!")
chef("v03016", "v03042", "Still one star. We can do it!")
chef("v03017", "v03043", "Still two stars. Keep going!")
chef("v03018", "v03044", "Still three stars. Almost there!")
chef("v03019", "v03045", "Still four stars. So close!")
chef("v03020", "v03046", "The restaurant is closed. Good job!")
chef("v03021", "v03047", "We need building things for a new star!")
chef("v03021_1", "v03047_1", "Tap here to build!")
chef("v03021_2", "v03047_2", "Tap the things to use them!")
chef("v03021_3", "v03047_3", "Great! We used them all!")
chef("v03021_4", "v03047_4", "We have enough! Let's build!")
chef("v03022", "v03048", "More pretty things!")
chef("v03023", "v03049", "Let's decorate more!")
chef("v03024", "v03050", "So many happy guests!")
chef("v03025", "v03051", "So clean and shiny!")
chef("v03026", "v03052", "Let's clean more next time!")
say("v03053", "boy", "Let's do our best!")
say("v03054", "girl", "Let's do our best!")
say("v03055", "boy", "Oh no, fire!")
say("v03055_1", "boy", "Fire! Put it out!")
say("v03055_2", "boy", "Tap the fire helper!")
say("v03057", "girl", "Oh no, fire!")
say("v03057_1", "girl", "Fire! Put it out!")
say("v03057_2", "girl", "Tap the fire helper!")
chef("v03056", "v03058", "Pick a free dish!")
say("v03059", "boy", "Thank you! Come again!")
say("v03059_1", "boy", "Thank you! See you soon!")
say("v03060", "boy", "Thanks! Next time, even better!")
say("v03060_1", "boy", "Thank you all!")
say("v03061", "boy", "Here you go!")
say("v03062", "boy", "Sorry! We'll do better.")
say("v03071", "girl", "Thank you! Come again!")
say("v03071_1", "girl", "Thank you! See you soon!")
say("v03072", "girl", "Thanks! Next time, even better!")
say("v03072_1", "girl", "Thank you all!")
say("v03073", "girl", "Here you go!")
say("v03074", "girl", "Sorry! We'll do better.")
chef("v03065", "v03068", "Look! A shiny medal!")
chef("v03066", "v03067", "No star yet. Let's try again!")
chef("v03075", "v03084", "Cleaning done!")
chef("v03076", "v03085", "Decorating done!")
chef("v03077", "v03086", "Guests served!")
chef("v03078", "v03087", "Here is our medal!")
chef("v03079", "v03088", "Let's play a game!")
chef("v03080", "v03089", "Two things to clean. Let's go!")
chef("v03081", "v03090", "Three things to clean. Let's go!")
chef("v03082", "v03091", "Drag it onto the hot plate!")
chef("v03083", "v03092", "Let's cut it first!")
chef("v03093", "v03094", "Wait a little. It's not ready yet.")
chef("v03095", "v03096", "Tap to get your coins!")
chef("v03097", "v03098", "Let's watch and get a prize!")
say("v03099", "girl", "Good job, chef!")
chef("v03100", "v03101", "Drag the water onto the fire!")
chef("v03102", "v03104", "Wait a little for this one!")
chef("v03103", "v03105", "Tap here to play!")
chef("v03106", "v03107", "Bye bye! Thank you!")
say("v03108", "host", "It's coming! Please wait a little.")
say("v03109", "host", "No video right now. Try again later!")
say("v03110", "host", "Oops! No internet right now.")
chef("v03111", "v03112", "Cook more to open this dish!")
chef("v03113", "v03114", "Let's clean up!")
chef("v03115", "v03116", "That's all for today!")
chef("v03117", "v03118", "We need more building things!")

-- The cleaner and the end of a visit.
say("v04001", "cleaner", "Hello! I can clean for you!")
say("v04002", "cleaner", "Let me help!")
say("v04003", "cleaner", "I'm here to help you clean!")
say("v04004", "boy", "All clean! Thank you!")
say("v04005", "cleaner", "Sparkly clean!")
say("v04006", "girl", "All clean! Thank you!")
say("v04007", "cleaner", "Scrub, scrub!")
say("v04008", "cleaner", "All done!")
say("v04009", "cleaner", "See you next time!")
say("v04010", "cleaner", "What a mess! I'll fix it!")
say("v04011", "cleaner", "Shiny!")
chef("v040012", "v040013", "Bye bye! Come back soon!")

-- After the fire and the star result.
chef("v05001", "v05005", "Phew! The fire is out!")
chef("v05002", "v05006", "Let's cook carefully!")
chef("v05003", "v05007", "Let's go to our new restaurant!")
chef("v05003_1", "v05007_1", "Come on, let's go!")
chef("v05004", "v05008", "Hooray! Let's go see!")
say("v05009", "host", "The fire is out! Well done!")

-- The waiters: Western, then Japanese.
local function waiter(series, who, words)
  for i, text in ipairs(words) do
    local key = series .. string.format("%03d", i)
    say(key, who, text)
  end
end
waiter("v06", "waiter_west", {
  "Order up! Thank you, chef!", "Yummy! I'll take it!", "Here it goes!", "Great! Off to the table!",
  "Chef, the food, please!", "Sorry for the wait!", "One star! Welcome!", "Two stars! Welcome!",
  "Three stars! Welcome!", "Four stars! Welcome!", "Five stars! Welcome!", "Hello, chef!",
  "Good morning! Let's open!", "What would you like?", "May I take your order?", "Here is the menu!",
})
say("v06005_1", "waiter_west", "Hurry, chef! They are waiting!")
waiter("v07", "waiter_japan", {
  "Thank you, chef! It looks yummy.", "Arigato! I'll take it.", "Here it goes!", "Lovely! Off to the table.",
  "Chef, the food, please.", "So sorry for the wait.", "One star! Welcome!", "Two stars! Welcome!",
  "Three stars! Welcome!", "Four stars! Welcome!", "Five stars! Welcome!", "Hello, chef.",
  "Good morning! Let's open.", "What would you like?", "May I take your order?", "Here is the menu.",
})
say("v07005_1", "waiter_japan", "Hurry, chef! They are waiting.")

-- The rival chef of the cooking challenge.
waiter("v08", "rival", {
  "Hello! I'm the rival chef!", "Let's have a cooking race!", "Ready?", "Cook fast!", "Go, go, go!",
  "Ha! Let's see who cooks faster!", "Let's count the dishes!", "Who was faster?",
  "I'm cooking fast!", "Try to catch me!", "Ha ha! Too slow!",
  "My food looks yummy!", "Can you beat me?", "I'm winning!",
  "Look at my cooking!", "I'm super quick!", "You can't catch me!",
  "I'm a great chef!", "Watch this!", "Almost done!",
  "I'm the best chef!", "Nobody is faster!", "Ha ha! I win!",
})
say("v08001_1", "rival", "Are you ready, chef?")
say("v08011_1", "rival", "Hurry up!")
say("v08014_1", "rival", "Come on, faster!")
say("v08017_1", "rival", "Hurry, hurry!")
say("v08020_1", "rival", "Quick! Time is running out!")
say("v08023_1", "rival", "Faster, faster!")

-- The mini-game host.
waiter("v09", "host", {
  "Popcorn Pop!", "Sushi Chop!", "Pretty Plates!", "Catch the Fruit!", "Swipe and Slice!",
  "Chop the Belt!", "Sandwich Stack!", "Hot Pot Grab!", "Knife Line!", "Pull the Radish!",
  "Finish!", "Level up!", "New record!",
  "You are a Little Helper!", "You are a Kitchen Kid!", "You are a Junior Cook!", "You are a Cook!",
  "You are a Super Cook!", "You are a Head Cook!", "You are a Star Chef!", "You are a Master Chef!",
  "You are a Grand Chef!", "Ready?", "Go!", "Three, two, one!", "Great!", "Super!", "Awesome!",
  "Try again!", "Time's up!", "So close!", "Hello! Let's cook together!", "You win! Hooray!",
  "Oh no! Let's try again!",
})
-- The start after a tutorial, in every mode.
say("v09011_1", "host", "Now the race! Ready, go!")

return { speakers = speakers, lines = lines }
