-- Tovirk's tables on a school's PostgreSQL server: every answer of every class, one row each.
-- Run once, as the owner of the database (a role that may create roles, or a superuser):
--     psql "service=tovirk-beheer" -v ON_ERROR_STOP=1 -f klas-schema.sql
-- Then give each class's computers a login role in tovirk_klas and the teachers one in
-- tovirk_leerkracht, and say in tovirk_klassen which class each role may see (see the README).
BEGIN;

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tovirk_klas') THEN
        CREATE ROLE tovirk_klas NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tovirk_leerkracht') THEN
        CREATE ROLE tovirk_leerkracht NOLOGIN;
    END IF;
END
$$;

-- Which version of these tables the database holds; a program that knows an older one leaves it alone.
CREATE TABLE tovirk_versie (versie integer NOT NULL);
INSERT INTO tovirk_versie VALUES (1);

-- Which class each login role works for. A role may be listed for more than one class.
CREATE TABLE tovirk_klassen (
    rol  name NOT NULL,
    klas text NOT NULL,
    PRIMARY KEY (rol, klas)
);

CREATE TABLE tovirk_antwoorden (
    id         uuid PRIMARY KEY,          -- given where the answer was first written
    klas       text NOT NULL,
    kind       text NOT NULL,             -- the name as typed
    kind_sleutel text NOT NULL,         -- lower(btrim(kind)), made by the server: one child on every computer
    reeks      uuid NOT NULL,             -- the series
    reeks_start timestamptz NOT NULL,
    soort      smallint NOT NULL,         -- 0 numbers, 1 letters
    klok       boolean NOT NULL,          -- against the clock
    lengte     smallint NOT NULL,
    op         timestamptz NOT NULL,      -- when it was checked
    rij        smallint[] NOT NULL,       -- the nine values; the fourth was hidden
    gegeven    text NOT NULL,
    goed       boolean NOT NULL,
    te_laat    boolean NOT NULL,
    seconden   real NOT NULL,
    ontvangen  timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX tovirk_antwoorden_per_kind ON tovirk_antwoorden (klas, kind_sleutel, op);

-- Each role sees and adds the answers of its own classes only.
ALTER TABLE tovirk_antwoorden ENABLE ROW LEVEL SECURITY;
CREATE POLICY eigen_klas_lezen ON tovirk_antwoorden FOR SELECT TO tovirk_klas, tovirk_leerkracht
    USING (klas IN (SELECT k.klas FROM tovirk_klassen k WHERE k.rol = current_user));
CREATE POLICY eigen_klas_toevoegen ON tovirk_antwoorden FOR INSERT TO tovirk_klas
    WITH CHECK (klas IN (SELECT k.klas FROM tovirk_klassen k WHERE k.rol = current_user));
CREATE POLICY eigen_klas_wissen ON tovirk_antwoorden FOR DELETE TO tovirk_leerkracht
    USING (klas IN (SELECT k.klas FROM tovirk_klassen k WHERE k.rol = current_user));

GRANT SELECT ON tovirk_versie, tovirk_klassen TO tovirk_klas, tovirk_leerkracht;
GRANT SELECT, INSERT ON tovirk_antwoorden TO tovirk_klas;
GRANT SELECT, DELETE ON tovirk_antwoorden TO tovirk_leerkracht;

COMMIT;
