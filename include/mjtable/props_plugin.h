/*
 * The props plug-in interface of the mjtable table client.
 *
 * A props plug-in is a shared library named props.so in the folder "plugin"
 * beside the client's executable. The client loads it by that absolute path
 * when the first player record of a table arrives, looks up one exported
 * function, mjtable_props_entry, and calls it with the interface version it
 * speaks. The plug-in answers a table of function pointers (the members
 * below) or NULL. Nothing is registered anywhere.
 *
 * Rules for every member:
 *   - One thread: the client calls the members from its window thread, one at
 *     a time. A member never blocks for long; the game waits while it runs.
 *   - Members must not throw. A C++ exception that leaves a member is caught
 *     by the client, logged with the member's name, and the plug-in is shut
 *     down for the rest of the table (for the rest of the process when it
 *     leaves Initdll or GetBaoInfo); a crash inside a member ends the
 *     client.
 *   - Texts are GBK bytes with a length, not terminated; a length of 0 is the
 *     empty text. A text handed to the client longer than
 *     MJTABLE_PROPS_TEXT_MAX bytes, with a negative length, or with a NULL
 *     pointer and a length above 0 is refused.
 *   - Pictures are the bytes of an encoded image file (PNG, BMP, GIF, JPEG),
 *     drawn stretched to the size given with them.
 *   - Everything the client hands in is valid only during the call; copy what
 *     must be kept.
 *   - Everything the plug-in hands out (texts, pictures, arrays) must stay
 *     valid until the plug-in's next member call returns; the client copies
 *     it before that. Static buffers refilled at each call are fine.
 *   - Truth values are int32_t: 0 false, anything else true.
 *   - Numbers the client keeps in 16 bits (counts, answers, box timer values)
 *     must lie in -32768..32767; the client ignores an answer beyond that
 *     (and logs it).
 *   - Positions and sizes are pixels of the table surface, the window
 *     Initdll gets: x right, y down from its top-left corner; on the reduced
 *     table (screen class 2) every place is 0.78125 of its full-size value.
 *   - The players' pictures are the plug-in's: while it is loaded the client
 *     hides the seat picture of every player it hands to SetUserinfo, and
 *     shows them again once the plug-in is shut down.
 *
 * See README.md beside this header for building a plug-in, the version
 * rule, where the seat pictures stand, drawing on the table with X11, the
 * pictures, the treasure boxes and the key codes.
 */
#ifndef MJTABLE_PROPS_PLUGIN_H
#define MJTABLE_PROPS_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The interface version this header describes. */
#define MJTABLE_PROPS_VERSION 1

/* The name of the one exported function. */
#define MJTABLE_PROPS_ENTRY "mjtable_props_entry"

#define MJTABLE_PROPS_TEXT_MAX 65536
#define MJTABLE_PROPS_PICTURE_MAX (16 * 1024 * 1024)
/* A server frame. */
#define MJTABLE_PROPS_FRAME_SIZE 272
/* Screen positions: 0 is the local player, 1 to 3 the others. */
#define MJTABLE_PROPS_POSITIONS 4
/* Treasure boxes: five per position that won one, three groups at most. */
#define MJTABLE_PROPS_BOXES 15

typedef struct mjtable_props_text {
    const char *bytes;
    int32_t length;
} mjtable_props_text;

typedef struct mjtable_props_picture {
    const uint8_t *bytes;
    int32_t length;
} mjtable_props_picture;

/* Initdll's arguments. */
typedef struct mjtable_props_init {
    mjtable_props_text user;     /* the login name (command-line field 1) */
    mjtable_props_text key;      /* the login key (command-line field 2) */
    mjtable_props_text kind;     /* always "DLL" */
    uint64_t window;             /* the X11 window id of the table surface, where the client draws the
                                    table: draw the seat pictures in child windows of it, of its depth
                                    and visual */
    mjtable_props_text name;     /* always "newvrp" */
    int32_t screen_class;        /* 1 the full-size table, 2 the reduced one */
    int32_t launch_parameter;    /* command-line field 15 */
} mjtable_props_init;

/* GetBaoInfo's outputs, in pixels of the table surface. The client zeroes
 * the structure before the call. */
typedef struct mjtable_props_boxes {
    int32_t box_pos[MJTABLE_PROPS_BOXES][2];               /* left, top; boxes 5k..5k+4 are group k */
    int32_t box_centre[2];                                 /* x, y where an opened box is centred */
    int32_t prize_target[MJTABLE_PROPS_POSITIONS][2];      /* left, top a prize picture slides to */
    int32_t box_label_pos[2];                              /* centre x, top y of the box label */
    int32_t box_timer[2];                                  /* prize count: interval in ms, steps (16 bits);
                                                              5 s at the most in all */
    mjtable_props_picture box_picture;                     /* a closed box */
    int32_t box_size[2];                                   /* width, height of a box */
    mjtable_props_picture prize_picture;
    int32_t prize_size[2];                                 /* width, height of the prize picture */
} mjtable_props_boxes;

/* Message types of GetSendBuff. */
enum {
    MJTABLE_PROPS_MSG_SYSTEXT = 0,    /* text: a system message line */
    MJTABLE_PROPS_MSG_LABEL = 1,      /* text, geometry (4), style (5): a label over the table */
    MJTABLE_PROPS_MSG_FRAME = 2,      /* bytes (272): a frame for the game server */
    MJTABLE_PROPS_MSG_CLICK_SEAT = 3, /* text: the number 1..3 of the seat picture clicked */
    MJTABLE_PROPS_MSG_KEY = 4,        /* text: the key code pressed on the table */
    MJTABLE_PROPS_MSG_HOVER_SEAT = 5  /* text: the number 0..3 of the seat picture hovered */
};

/* One waiting message. The client zeroes the structure and sets type to -1
 * before GetSendBuff. */
typedef struct mjtable_props_message {
    mjtable_props_picture picture;  /* kept, not used */
    mjtable_props_text text;
    const uint8_t *bytes;
    int32_t byte_count;
    int32_t type;
    const int32_t *geometry;        /* width, height, left, top */
    int32_t geometry_count;
    const int32_t *style;           /* interval ms, events before hiding, font size, colour 0x00BBGGRR,
                                       alignment (0 left, 1 right, 2 centre) */
    int32_t style_count;
} mjtable_props_message;

/* GetScoreInfo's outputs, by screen position. The client zeroes the
 * structure before the call. A position with either text has a treasure
 * box. */
typedef struct mjtable_props_scores {
    mjtable_props_text names[MJTABLE_PROPS_POSITIONS];     /* lines for the board, joined by "|"; a line may end in
                                                              8 digits, a colour 0x00BBGGRR */
    double scores[MJTABLE_PROPS_POSITIONS];                /* coins added to the player's on the board when names[p]
                                                              holds a line */
    mjtable_props_text texts[2][MJTABLE_PROPS_POSITIONS];  /* [0] the name shown, [1] prize lines joined by "|" */
} mjtable_props_scores;

/* SetUserinfo's arguments: one player of the table, whose seat picture the
 * plug-in draws. */
typedef struct mjtable_props_user {
    mjtable_props_text nickname;
    mjtable_props_text account;
    uint8_t seat;                   /* seat bit 1, 2, 4 or 8 */
    int32_t position;               /* screen position 0..3 */
    int32_t flag;                   /* the player record's bytes 88-95 are not all zero */
    uint8_t sex;
    mjtable_props_text title;
    mjtable_props_text avatar;      /* avatar code: m1..m10, w1..w10 */
} mjtable_props_user;

/* Kinds of rec_state. The member takes the kind as int32_t, so a plug-in
 * built before this enum had a name receives the same numbers. */
typedef enum mjtable_props_state_kind {
    MJTABLE_PROPS_STATE_SOUND = 1,  /* flag: the sound effects are on */
    MJTABLE_PROPS_STATE_SEAT = 2,   /* flag: a player sits at position */
    MJTABLE_PROPS_STATE_LINK = 3    /* flag: the link to the game server is up */
} mjtable_props_state_kind;

/* setbankstate's argument; the member takes it as int32_t. */
enum {
    MJTABLE_PROPS_BANK_COVERED = 2  /* Esc on the table, or a settings, score, records or exit window opened */
};

/* The members, called by the client in this order: Initdll, then GetBaoInfo;
 * on each 50 ms tick CheckSendBuff, then GetSendBuff once per waiting message;
 * per hand InitShowNext(1) at the first deal, InitShowEnd at its end,
 * GetScoreInfo until it answers 1, ShowGif, InitShowNext(0) once the result
 * is shown; InitExit last. After InitExit the client may call Initdll again
 * on the same loaded library. Every member must be set. */
typedef struct mjtable_props_api {
    /* The version of this table: the one the client asked for. */
    int32_t version;
    /* True: the plug-in is ready. False: the client drops the table; a later
     * table asks the entry again. */
    int32_t (*Initdll)(const mjtable_props_init *init);
    /* Fills the box layout; true: treasure boxes are on. */
    int32_t (*GetBaoInfo)(mjtable_props_boxes *boxes);
    /* The number of messages waiting (16 bits; more counts as 32767). The
     * one member called regularly (every 50 ms, but for the client's waits):
     * the place to read the plug-in's own X events. */
    int32_t (*CheckSendBuff)(void);
    /* Fills the next waiting message. */
    void (*GetSendBuff)(mjtable_props_message *message);
    /* Fills the hand's results; 1 when they are complete, anything else when
     * the client is to ask again on the next tick (for 10 s at the most).
     * Asked only for a hand during which the server sent command 46. */
    int32_t (*GetScoreInfo)(mjtable_props_scores *scores);
    /* The hand is over. */
    void (*InitShowEnd)(void);
    /* 1 at a hand's first deal, 0 once its result is shown. */
    void (*InitShowNext)(int32_t first_deal);
    /* kind 1: a treasure box opens (shown 1) or the prize count ended (0). */
    void (*ShowGif)(int32_t kind, int32_t shown);
    /* A received server frame of MJTABLE_PROPS_FRAME_SIZE bytes: commands 44
     * to 46, commands the client does not handle, and chat frames (command
     * 19) whose bytes 236-239 hold 272 or 260 big-endian. */
    void (*Rec_MSG)(const uint8_t *frame, int32_t length);
    /* A player of the table; it comes again for a position already drawn and
     * replaces it. False shuts the plug-in down for good. */
    int32_t (*SetUserinfo)(const mjtable_props_user *user);
    /* The player at a position (1..3) left. The answer is not used. */
    int32_t (*ClearUser)(int32_t position);
    /* A change of sound, seat or link, see MJTABLE_PROPS_STATE_*; position
     * counts for the seat kind only. */
    void (*rec_state)(int32_t kind, int32_t flag, int32_t position);
    /* After the first departure of a hand: positions 1..3 are the client's
     * again until SetUserinfo names them. The argument is Initdll's name with
     * ".xml" ("newvrp.xml"); the client has no such file. The answer is not
     * used. */
    int32_t (*Ainit)(mjtable_props_text file);
    /* A key F1..F6 (codes 112..117, Windows virtual-key codes as every key
     * code here) pressed on the table or in the chat box. */
    void (*SetKeyDown)(int32_t key);
    /* MJTABLE_PROPS_BANK_COVERED: Esc, or a settings, score, records or exit
     * window opened. */
    void (*setbankstate)(int32_t state);
    /* The table window came back from being minimised; child windows of the
     * surface come back with it. */
    void (*FixBuffPos)(void);
    /* Show the plug-in's video at a position (shown 1) or stop (0); the third
     * argument is 0. True: its video shows. */
    int32_t (*ShowVrVideo)(int32_t position, int32_t shown, int32_t reserved);
    /* 0: the player confirmed leaving the table. */
    void (*UpdataMyProp)(int32_t flag);
    /* Shutdown: 1 the table window closes, 0 any other reason. */
    void (*InitExit)(int32_t reason);
} mjtable_props_api;

/* The exported entry: the table for `version`, or NULL when the plug-in does
 * not speak it. Called at each load; the answer stays valid while the library
 * is loaded. */
typedef const mjtable_props_api *(*mjtable_props_entry_fn)(int32_t version);

#if defined(__GNUC__)
#define MJTABLE_PROPS_EXPORT __attribute__((visibility("default")))
#else
#define MJTABLE_PROPS_EXPORT
#endif

MJTABLE_PROPS_EXPORT const mjtable_props_api *mjtable_props_entry(int32_t version);

#ifdef __cplusplus
}
#endif

#endif
