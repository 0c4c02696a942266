// What each body says of the subject in each sign: the text under each
// heading of the reading pages.
//
// The pages print a text after two blanks and leave the line breaks to the
// screen's own wrap at column 80. So each text starts with a blank, and where
// it runs on, blanks carry the next word to the character just past the 80th
// (or 160th): the screen then breaks between words, and every continuation
// row starts under the first row's words. Each source line below is one such
// 80-character piece.
#include "pages.h"

// clang-format off
constexpr std::array<std::array<std::string_view, 13>, kBodies + 1> bodySignTexts = {{
    {},
    {{  // Mercury
        "",
        // Aries
        " You love literature and literary people; you like to read and write and will   "
        " often change your mind.",
        // Taurus
        " You think slowly and thoroughly, and once your mind is made up it stays made   "
        " up. Practical ideas appeal to you most.",
        // Gemini
        " Your mind is quick, curious and versatile. You talk easily and learn fast.",
        // Cancer
        " You have a retentive memory, and your thinking is colored by your feelings.",
        // Leo
        " You speak with confidence and authority and like to plan on a grand scale.",
        // Virgo
        " Your mind is precise and analytical. You notice the details others miss.",
        // Libra
        " You weigh both sides of every question and are tactful and persuasive.",
        // Scorpio
        " Your mind is shrewd and penetrating; you look for what lies beneath the        "
        " surface of things and keep your own counsel.",
        // Sagittarius
        " You think in broad outlines and love philosophy and travel. You speak          "
        " frankly, sometimes too frankly.",
        // Capricornus
        " You think in practical, methodical terms and plan well ahead. Your words are   "
        " serious and to the point.",
        // Aquarius
        " Your mind is original and inventive; you reach your own conclusions and        "
        " welcome new ideas.",
        // Pisces
        " You think in images and impressions rather than facts, guided by a rich        "
        " imagination and a sound intuition.",
    }},
    {{  // Venus
        "",
        // Aries
        " You fall in love quickly and ardently and show your affection openly.",
        // Taurus
        " You are warm and loyal in love and enjoy comfort, good food and fine things.",
        // Gemini
        " You are charming and flirtatious, and wit attracts you more than looks.",
        // Cancer
        " You are tender and protective toward those you love, happiest at home.",
        // Leo
        " You are somewhat ostentatious, a natural showman.",
        // Virgo
        " You show your love through quiet devotion and practical help; you are shy and  "
        " discriminating in affection.",
        // Libra
        " You are gracious, romantic and refined, and partnership means much to you.",
        // Scorpio
        " You love intensely and possessively; your feelings are never casual.",
        // Sagittarius
        " You are generous and free-spirited in love and need room to roam.",
        // Capricornus
        " You are reserved and faithful in love and slow to commit yourself, but you     "
        " stay loyal once you have chosen.",
        // Aquarius
        " You value friendship as highly as romance and are drawn to unusual people.",
        // Pisces
        " You are gentle and compassionate in love, and music and art move you deeply.",
    }},
    {{  // Mars
        "",
        // Aries
        " You are bold and courageous, quick to act and quick to anger.",
        // Taurus
        " You drive steadily and faithfully toward your goals.",
        // Gemini
        " Your energy goes into words and ideas; you are restless and may scatter your   "
        " efforts among too many projects.",
        // Cancer
        " You defend your home and family fiercely, and your temper follows your moods.",
        // Leo
        " You pursue your aims with pride and enthusiasm and a flair for leadership.",
        // Virgo
        " You work hard and methodically and give your energy to useful tasks.",
        // Libra
        " You seek fairness and work best in partnership, but you may hesitate to act.",
        // Scorpio
        " You have great determination and staying power; you never forget an injury.",
        // Sagittarius
        " You are adventurous and enthusiastic and will fight for your beliefs.",
        // Capricornus
        " You direct your energy with discipline and patience, and you work long and     "
        " hard to reach the top.",
        // Aquarius
        " You act independently and for the sake of ideals, and you resist being told    "
        " what to do.",
        // Pisces
        " Your energy ebbs and flows with your emotions; you work best for causes that   "
        " touch your heart.",
    }},
    {{  // Jupiter
        "",
        // Aries
        " You are enterprising and optimistic and thrive when you lead new ventures.",
        // Taurus
        " You have a good sense for money, and your fortune grows through patience.",
        // Gemini
        " You gain through learning, writing, travel and a wide circle of contacts.",
        // Cancer
        " You are kind and sympathetic; your good fortune is linked to home and family.",
        // Leo
        " You admire power, prestige and grandeur.",
        // Virgo
        " You succeed through careful work and service, and you are honest in your       "
        " dealings with others.",
        // Libra
        " You are sociable and diplomatic, and you gain through partnership.",
        // Scorpio
        " You are resourceful and hold strong convictions; you may gain through shared   "
        " finances or an inheritance.",
        // Sagittarius
        " You are generous, philosophical and optimistic, a lover of wide horizons.",
        // Capricornus
        " You grow through responsibility and hard work; your success is slow but sure.",
        // Aquarius
        " You are tolerant and humanitarian, and you gain through friends and groups.",
        // Pisces
        " You are charitable, with a strong faith and a wish to help those in need.",
    }},
    {{  // Saturn
        "",
        // Aries
        " You are ambitious and determined to succeed.",
        // Taurus
        " You are careful with money and work patiently for security.",
        // Gemini
        " You are a serious thinker who learns through discipline and careful study.",
        // Cancer
        " You may take on family burdens early and guard your feelings closely.",
        // Leo
        " You want recognition and earn it through effort rather than charm.",
        // Virgo
        " You are thorough and exacting, but may be overly critical of yourself.",
        // Libra
        " You take commitments seriously and expect the same loyalty of others.",
        // Scorpio
        " You have great endurance and self-control and pursue your aims quietly.",
        // Sagittarius
        " You seek truths you can rely on, and your principles are firm.",
        // Capricornus
        " You are at home with duty and discipline, and you build carefully for the      "
        " long term.",
        // Aquarius
        " You are an objective thinker who can give structure and order to new ideas.",
        // Pisces
        " You feel others' suffering keenly and gain strength from quiet reflection.",
    }},
    {{  // Uranus
        "",
        // Aries
        " You are inventive and daring and impatient with any restriction.",
        // Taurus
        " You bring new ideas to money and material things, and you go your own way.",
        // Gemini
        " Your thinking runs ahead of its time, and you may change your views suddenly.",
        // Cancer
        " You want freedom in your home life, and your family may be unconventional.",
        // Leo
        " You express yourself in original ways and want to love and create freely.",
        // Virgo
        " You look for new methods at work and take an interest in health and science.",
        // Libra
        " You need freedom within partnership; sudden attractions are likely.",
        // Scorpio
        " You have a strong will and sudden passions and are drawn to uncover secrets.",
        // Sagittarius
        " You are drawn to new ideas in religion, philosophy and education.",
        // Capricornus
        " You seek to reform established institutions from within, combining practical   "
        " sense with new ideas.",
        // Aquarius
        " You are far-sighted and fiercely independent, a friend of progress.",
        // Pisces
        " You are drawn to the mystical, and your inspiration comes in sudden flashes.",
    }},
    {{  // Neptune
        "",
        // Aries
        " You are idealistic and bold in pursuit of your dreams.",
        // Taurus
        " You have a refined feeling for beauty, art and the natural world.",
        // Gemini
        " Your imagination is lively; you may have a gift for poetry or storytelling.",
        // Cancer
        " You idealize home, family and country, and you sense the moods of others.",
        // Leo
        " You are romantic and creative and drawn to the theater, music or film.",
        // Virgo
        " You seek your ideals in work and service and may have a gift for healing.",
        // Libra
        " You hold high ideals of love and long for peace and harmony among people.",
        // Scorpio
        " You are deeply intuitive and drawn to the occult and the hidden side of life.",
        // Sagittarius
        " You have a deep spiritual longing and a love of distant places.",
        // Capricornus
        " You give practical form to your ideals, often through public service.",
        // Aquarius
        " You dream of a fairer world and believe in the brotherhood of all people.",
        // Pisces
        " You are highly sensitive and receptive, with artistic or spiritual gifts.",
    }},
    {{  // Pluto
        "",
        // Aries
        " You have tremendous drive and the will to make new beginnings.",
        // Taurus
        " You seek lasting security and can transform material resources.",
        // Gemini
        " You have a searching mind that gets to the root of things.",
        // Cancer
        " You feel deep bonds to home and homeland, and your emotional life may go       "
        " through profound changes.",
        // Leo
        " You have strong creative power and a wish to be in control.",
        // Virgo
        " You seek to reform work and health and can analyze a problem to its core.",
        // Libra
        " You are concerned with justice, and your partnerships can transform you.",
        // Scorpio
        " You have great intensity of will and can renew yourself after every setback.",
        // Sagittarius
        " You search for meaning and hold your convictions passionately.",
        // Capricornus
        " You seek power through structure and can rebuild what has decayed.",
        // Aquarius
        " You are drawn to transform society through science and shared ideals.",
        // Pisces
        " You seek the spiritual depths of life, and your search can transform you.",
    }},
    {{  // Sun
        "",
        // Aries
        " You are energetic, enterprising and courageous, a born pioneer who likes to    "
        " be first. You can be impatient, but you are honest and direct.",
        // Taurus
        " You are patient, practical and dependable, with a deep love of comfort and     "
        " beauty. You are slow to anger but stubborn once your mind is set.",
        // Gemini
        " You are lively, witty and adaptable, with a restless and curious mind. You     "
        " love variety, conversation and travel, and may pursue many interests at once.",
        // Cancer
        " You are sensitive, sympathetic and protective, and your home and family are    "
        " the center of your life. You are tenacious and have a long memory.",
        // Leo
        " You are generous, warm-hearted and proud, with a natural dignity and a flair   "
        " for leadership. You love to be appreciated and give loyally in return.",
        // Virgo
        " You are modest, industrious and analytical, with a keen eye for detail. You    "
        " like to be useful and to do things properly, though you can be overcritical.",
        // Libra
        " You love peace, beauty and harmony in your life. You are modest, artistically  "
        " inclined, neat and particular. At heart you are a perfectionist.",
        // Scorpio
        " You are intense, determined and passionate, with great reserves of strength.   "
        " You are loyal and perceptive, and you keep your deepest feelings to yourself.",
        // Sagittarius
        " You are optimistic, freedom-loving and frank, with a love of travel, sport     "
        " and philosophy. You are generous and sincere, if careless of details.",
        // Capricornus
        " You are ambitious, patient and practical, and you climb steadily toward your   "
        " goals. You have a strong sense of responsibility and a dry sense of humor.",
        // Aquarius
        " You are independent, humane and original, a friend to all. You think for       "
        " yourself, value your freedom, and are drawn to causes that serve the future.",
        // Pisces
        " You are compassionate, imaginative and sensitive to the feelings of others.    "
        " You are easily moved, artistically gifted and ready to help those in need.",
    }},
    {{  // Moon
        "",
        // Aries
        " Your emotions are quick and fiery; you react at once and forget just as        "
        " quickly. You need independence and dislike waiting for anything.",
        // Taurus
        " You are basically rather conservative. You love all that is beautiful and      "
        " harmonious.",
        // Gemini
        " Your moods change quickly, and you need mental stimulation to feel content.    "
        " You express your feelings best in words and enjoy lively company.",
        // Cancer
        " You are deeply emotional, intuitive and nurturing. Your home is your refuge,   "
        " and you are strongly attached to your family and your past.",
        // Leo
        " You need warmth, affection and appreciation to feel secure. Your feelings are  "
        " generous and dramatic, and you are loyal to those you love.",
        // Virgo
        " You feel secure when life is orderly and your work is useful. You are          "
        " reserved with your emotions and may worry over small matters.",
        // Libra
        " You need harmony and companionship to feel at ease. You are sensitive to the   "
        " feelings of others and dislike quarrels and coarse behavior.",
        // Scorpio
        " Your feelings are intense and private, and you hold on to them long. You are   "
        " fiercely loyal and cannot bear to be deceived.",
        // Sagittarius
        " You are cheerful, restless and idealistic, and you need freedom to feel        "
        " content. Your spirits lift with travel, new ideas and the open air.",
        // Capricornus
        " You are emotionally reserved and self-controlled, and you feel secure when     "
        " you have achieved something. You take your duties to heart.",
        // Aquarius
        " You are friendly but emotionally detached, and you need independence. You      "
        " feel most at home among friends who share your ideals.",
        // Pisces
        " You are gentle, dreamy and very receptive to your surroundings. You feel the   "
        " sorrows of others as your own and need quiet times alone.",
    }},
}};
// clang-format on
