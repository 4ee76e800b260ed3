// Progress as a row of small bars: those of rank below `fait` are filled.

export function Avancement({ fait, total = 8 }: { fait: number; total?: number }) {
  return (
    <span className="avancement" role="img" aria-label={`${fait} sur ${total}`}>
      {Array.from({ length: total }, (_, rang) => (
        <i key={rang} className={rang < fait ? 'plein' : undefined} />
      ))}
    </span>
  );
}
