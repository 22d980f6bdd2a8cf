-- What characters say without words to read: the chefs' and guests' little exclamations, the rival chefs,
-- the waiters' order book, the kitchen helpers and the fire fighters.
local e = require "kit.effects"

local fx = {}

-- Guests: eating, paying happy, paying when they did not like it, paying angry, sitting angry, running off.
local function guest(speaker, keys, words)
  for i, key in ipairs(keys) do
    if key then fx[key] = e.say(speaker, words[i], -1) end
  end
end
guest("man1", { "CTXS20023", "CTXS20024", "CTXS20025", "CTXS20026", "CTXS20027", "CTXS14008" },
      { "Mmm, yummy!", "Delicious! Thank you!", "Hmm. It's okay.", "Hmph!", "I'm so hungry!", "I'm going home!" })
guest("woman1", { "CTXS20028", "CTXS20029", "CTXS20030", "CTXS20031", "CTXS20032", "CTXS14009" },
      { "Nom nom nom!", "So tasty! Thank you!", "Hmm, not bad.", "Humph!", "Where is my food?", "Bye bye!" })
guest("woman1", { false, false, false, false, false, "CTXS14011" }, { "", "", "", "", "", "Oh no, I'm off!" })
guest("man2", { "CTXS20033", "CTXS20034", "CTXS20035", "CTXS20036", "CTXS20037", "CTXS14010" },
      { "Yum yum!", "Great food! Thanks!", "Well, okay.", "Hmph! Too slow!", "I'm waiting!", "I'm leaving!" })
guest("man3", { "CTXS20038", "CTXS20039", "CTXS20040", "CTXS20041", "CTXS20042", "CTXS14012" },
      { "Mmm, lovely!", "Wonderful! Thank you!", "Hmm, so so.", "Harrumph!", "Still waiting!", "Goodbye!" })
guest("woman2", { "CTXS20043", "CTXS20044", "CTXS20045", "CTXS20046", "CTXS20047", "CTXS14013" },
      { "Ooh, tasty!", "Yummy! Thank you!", "Hmm, okay.", "Hmph!", "I'm hungry!", "I'll go now!" })
guest("man4", { "CTXS20048", "CTXS20049", "CTXS20050", "CTXS20051", "CTXS20052", "CTXS14014" },
      { "Munch munch!", "Awesome! Thanks!", "It's fine.", "No fair!", "Hurry up!", "I'm out!" })
guest("man4", { false, false, false, false, false, "CTXS14016" }, { "", "", "", "", "", "See you!" })
guest("woman3", { "CTXS20053", "CTXS20054", "CTXS20055", "CTXS20056", "CTXS20057", "CTXS14015" },
      { "Mmm, good!", "Lovely! Thank you!", "Hmm. Okay.", "Hmph!", "Is it ready yet?", "Off I go!" })
guest("woman4", { "CTXS20058", "CTXS20059", "CTXS20060", "CTXS20061", "CTXS20062", "CTXS14017" },
      { "Yummy yummy!", "Yay! Thank you!", "Umm, okay.", "Hmph!", "I'm hungry!", "Bye!" })

-- The five rival chefs of the challenge: opening, showing the dish, winning, losing.
local function rival(speaker, keys, words)
  for i, key in ipairs(keys) do fx[key] = e.say(speaker, words[i]) end
end
rival("woman4", { "CTXS20112", "CTXS20002", "CTXS20001", "CTXS20003" }, { "Let's cook!", "Look at mine!", "Yay! I won!", "Aww!" })
rival("man4", { "CTXS20006", "CTXS20005", "CTXS20004", "CTXS20007" }, { "Ready? Go!", "Ta-da!", "Yes! I win!", "Oh no!" })
rival("rival", { "CTXS20010", "CTXS20009", "CTXS20008", "CTXS20011" }, { "Here I come!", "Tada! Yummy!", "Ha ha! I win!", "Oh, you win!" })
rival("woman3", { "CTXS20014", "CTXS20013", "CTXS20012", "CTXS20015" }, { "Let's race!", "Look! So pretty!", "Hooray for me!", "Well done, you!" })
rival("man1", { "CTXS20018", "CTXS20017", "CTXS20016", "CTXS20019" }, { "I'm the best chef!", "Behold my dish!", "Victory!", "You beat me!" })
rival("rival", { "CTXS20020", "CTXS20021", "CTXS20022" }, { "Let's cook!", "Hee hee!", "Whoa!" })

-- The chefs: boy first, girl second.
local function chef(boyKey, girlKey, words)
  if boyKey then fx[boyKey] = e.say("boy", words) end
  if girlKey then fx[girlKey] = e.say("girl", words) end
end
chef("CTXS14005", "CTXS14006", "Whoa! Fire!")
chef("CTXS20063", "CTXS20079", "Ta-da!")
chef("CTXS20064", "CTXS20080", "Wow! A new hat!")
chef("CTXS20065", "CTXS20081", "I love it!")
chef("CTXS20066", "CTXS20082", "Oh no!")
chef("CTXS20067", "CTXS20085", "Let's cook!")
chef("CTXS20068", "CTXS20086", "Yay! I won!")
chef("CTXS20069", "CTXS20087", "Aww!")
chef("CTXS20070", "CTXS20088", "Hi!")
chef("CTXS20071", "CTXS20089", "Hee hee!")
chef(nil, "CTXS20111", "Ooh, nice!")
chef("CTXS20072", nil, "Pick me!")
chef(nil, "CTXS20092", "Me! Pick me!")
chef("CTXS20073", "CTXS20093", "Good morning!")
chef("CTXS20074", "CTXS20094", "Ouch!")
chef("CTXS20075", "CTXS20083", "A medal! Yay!")
chef("CTXS20076", "CTXS20084", "Look what I made!")
chef("CTXS20077", "CTXS20090", "Cool hair!")
chef("CTXS20078", "CTXS20091", "Blink, blink!")
chef("CTXS20113", "CTXS20114", "Yawn! Time for a rest.")

-- The waiters' costume and order book.
fx.CTXS20095 = e.poof(7)                                  -- a costume change
fx.CTXS20099 = e.poof(8)
fx.CTXS20096 = e.rustle(7)                                -- the order book opens
fx.CTXS20100 = e.rustle(8)
fx.CTXS20097 = e.scribble(2)                              -- the order written down
fx.CTXS20101 = e.scribble(3)
fx.CTXS20098 = e.join(e.thud(6, 0.6), e.rustle(9))        -- the book shuts
fx.CTXS20102 = e.click(11)

-- The kitchen helpers chirp, each in its own way: oven, all-round, hot plate, fryer, pot.
fx.CTXS20103 = e.beeps(1, { 0, 4, 7 })
fx.CTXS20104 = e.beeps(2, { 7, 4, 7, 12 })
fx.CTXS20105 = e.beeps(3, { 0, 0, 5 })
fx.CTXS20106 = e.beeps(4, { 12, 7, 0 })
fx.CTXS20107 = e.beeps(5, { 0, 5, 9, 12 })

-- The fire fighters, one after the other: the siren, the rush in, the spray.
fx.CTXS20108 = e.join(e.alarm_loop(3), { loop = false, length = 1.0 })
fx.CTXS20109 = e.whoosh(8, { from = 300, to = 1800, attack = 0.15, decay = 0.3 })
fx.CTXS20110 = e.splash(7, 1.4)

-- Two little cheers of the mini-game host.
fx.v001 = e.say("host", "Yay!")
fx.v002 = e.say("host", "Uh-oh!")

return fx
